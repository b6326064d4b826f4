#include "textformats/TekstRegelOntleder.h"

#include "basis/Fouten.h"
#include "basis/TekstWit.h"
#include "textformats/TekstRegelStroom.h"

#include <memory>
#include <optional>

namespace Kern {

namespace {

QStringList OntleedGescheiden(QStringView rij, const TekstIndeling::Gescheiden& indeling)
{
    const QChar scheiding = indeling.Scheidingsteken;
    const QChar aanhaling = indeling.Aanhalingsteken;
    QStringList velden;
    QString veld;
    bool binnenAanhaling = false;
    const qsizetype n = rij.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar teken = rij[i];
        if (binnenAanhaling) {
            if (teken == aanhaling) {
                if (i + 1 < n && rij[i + 1] == aanhaling) {
                    veld.append(aanhaling);
                    ++i;
                } else {
                    binnenAanhaling = false;
                }
            } else {
                veld.append(teken);
            }
        } else if (teken == aanhaling && veld.isEmpty()) {
            // Only at the start of a field does a quote open quoting; later in a
            // field it is an ordinary character, such as an inch mark.
            binnenAanhaling = true;
        } else if (teken == scheiding) {
            velden.append(std::exchange(veld, QString()));
        } else {
            veld.append(teken);
        }
    }
    velden.append(veld);
    return velden;
}

QStringList OntleedVasteBreedte(QStringView rij, const TekstIndeling::VasteBreedte& indeling)
{
    QStringList velden;
    velden.reserve(static_cast<qsizetype>(indeling.KolomBreedtes.size()));
    qint64 begin = 0;
    for (int breedte : indeling.KolomBreedtes) {
        if (begin < rij.size()) {
            const qint64 lengte = std::min<qint64>(breedte, rij.size() - begin);
            velden.append(TekstWit::Bijsnijden(rij.sliced(begin, lengte)).toString());
        } else {
            velden.append(QString());
        }
        begin += breedte;
    }
    return velden;
}

} // namespace

QStringList TekstRegelOntleder::Ontleed(QStringView rij, const TekstIndeling& indeling)
{
    if (const auto* gescheiden = indeling.AlsGescheiden())
        return OntleedGescheiden(rij, *gescheiden);
    if (const auto* vast = indeling.AlsVasteBreedte())
        return OntleedVasteBreedte(rij, *vast);
    throw ArgumentBuitenBereikFout(QStringLiteral("indeling"), QStringLiteral("Onbekende TekstIndeling."));
}

Reeks<QString> TekstRegelOntleder::SamenvoegLogischeRegelsLui(Reeks<QString> fysiekeRegels,
                                                              const TekstIndeling& indeling, qint64 grootsteRegel)
{
    if (fysiekeRegels.IsAfwezig())
        throw ArgumentNullFout(QStringLiteral("fysiekeRegels"));
    if (indeling.IsOnbekend())
        throw ArgumentNullFout(QStringLiteral("indeling"));
    if (indeling.AlsVasteBreedte())
        return fysiekeRegels;
    if (grootsteRegel < 1)
        throw ArgumentBuitenBereikFout(QStringLiteral("grootsteRegel"));
    const QChar aanhaling = indeling.AlsGescheiden()->Aanhalingsteken;
    return Reeks<QString>::VanGenerator([fysiekeRegels, aanhaling, grootsteRegel]() {
        std::shared_ptr<Teller<QString>> regels = fysiekeRegels.MaakTeller();
        auto open = std::make_shared<bool>(false);
        return Reeks<QString>::Generator([regels, open, aanhaling, grootsteRegel]() -> std::optional<QString> {
            QString wachtend;
            bool heeftWachtend = false;
            while (regels->Volgende()) {
                const QString& regel = regels->Huidig();
                const qint64 lengte = heeftWachtend ? static_cast<qint64>(wachtend.size()) + 1 + regel.size()
                                                    : static_cast<qint64>(regel.size());
                if (lengte > grootsteRegel)
                    throw TekstRegelStroom::RegelTeGroot(grootsteRegel);
                if (heeftWachtend)
                    wachtend.append(u'\n');
                wachtend.append(regel);
                heeftWachtend = true;
                if (HeeftOnevenAantalOngedubbeldeAanhalingstekens(regel, aanhaling))
                    *open = !*open;
                if (!*open)
                    return wachtend;
            }
            // An unclosed quote runs to the end of the file and makes the last row.
            if (heeftWachtend)
                return wachtend;
            return std::nullopt;
        });
    });
}

bool TekstRegelOntleder::HeeftOnevenAantalOngedubbeldeAanhalingstekens(QStringView regel,
                                                                        QChar aanhalingsteken) noexcept
{
    bool oneven = false;
    const qsizetype n = regel.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (regel[i] != aanhalingsteken)
            continue;
        if (i + 1 < n && regel[i + 1] == aanhalingsteken)
            ++i;
        else
            oneven = !oneven;
    }
    return oneven;
}

} // namespace Kern
