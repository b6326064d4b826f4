/*
 * Cuts text rows into fields and glues physical lines together again where a quoted field contains
 * a line end. A delimited row runs through one template loop that drives a sink: VeldLijst
 * collects the fields, VeldTeller only counts them. A fixed-width row is cut by position and
 * trimmed instead. Joining has to come before splitting, with the same layout, because the
 * splitter sees one row at a time and lets an open quote run to the end of that row.
 */
#include "textformats/TekstRegelOntleder.h"

#include "basis/Fouten.h"
#include "basis/TekstWit.h"
#include "textformats/TekstRegelStroom.h"

#include <memory>
#include <optional>

namespace Kern {

namespace {

// One walk for parsing and for counting, so that both follow the same rules. The
// sink takes characters of the current field (Voeg), ends a field (Sluit) and
// tells whether the current field has any character yet (IsLeeg).
template <class Veldbouwer>
void LoopGescheiden(QStringView rij, const TekstIndeling::Gescheiden& indeling, Veldbouwer& bouwer)
{
    const QChar scheiding = indeling.Scheidingsteken;
    const QChar aanhaling = indeling.Aanhalingsteken;
    bool binnenAanhaling = false;
    const qsizetype n = rij.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar teken = rij[i];
        if (binnenAanhaling) {
            if (teken == aanhaling) {
                // Inside quotes a doubled quote stands for one quote character, so "a""b" gives
                // a"b. The index skips the second of the pair, which would otherwise close the
                // quoting.
                if (i + 1 < n && rij[i + 1] == aanhaling) {
                    bouwer.Voeg(aanhaling);
                    ++i;
                } else {
                    // Closing the quotes does not end the field: text up to the next delimiter is
                    // still added to it, so "ab"cd gives abcd.
                    binnenAanhaling = false;
                }
            } else {
                bouwer.Voeg(teken);
            }
        } else if (teken == aanhaling && bouwer.IsLeeg()) {
            // Only at the start of a field does a quote open quoting; later in a
            // field it is an ordinary character, such as an inch mark.
            binnenAanhaling = true;
        } else if (teken == scheiding) {
            bouwer.Sluit();
        } else {
            bouwer.Voeg(teken);
        }
    }
    // No delimiter follows the last field, so it is closed here. An empty row therefore has one
    // empty field, and a, has two.
    bouwer.Sluit();
}

struct VeldLijst {
    QStringList velden;
    QString veld;
    void Voeg(QChar teken) { veld.append(teken); }
    void Sluit() { velden.append(std::exchange(veld, QString())); }
    bool IsLeeg() const { return veld.isEmpty(); }
};

// Stores no text but must track the length, because IsLeeg decides whether a quote opens quoting.
// Without it the count could differ from the number of fields VeldLijst collects.
struct VeldTeller {
    qsizetype velden = 0;
    qsizetype lengte = 0;
    void Voeg(QChar) { ++lengte; }
    void Sluit()
    {
        ++velden;
        lengte = 0;
    }
    bool IsLeeg() const { return lengte == 0; }
};

QStringList OntleedGescheiden(QStringView rij, const TekstIndeling::Gescheiden& indeling)
{
    VeldLijst lijst;
    LoopGescheiden(rij, indeling, lijst);
    return lijst.velden;
}

// Gives one field per width, also when the row is short: with widths 3, 2 and 4 the row abcd gives
// abc, d and an empty field. Text beyond the last column is dropped.
QStringList OntleedVasteBreedte(QStringView rij, const TekstIndeling::VasteBreedte& indeling)
{
    QStringList velden;
    velden.reserve(static_cast<qsizetype>(indeling.KolomBreedtes.size()));
    // The sum of many int widths can exceed an int, so the position is kept in 64 bits.
    qint64 begin = 0;
    for (int opgegeven : indeling.KolomBreedtes) {
        // The wizard allows only widths of 1 or more; a negative one must not make
        // a slice that runs backwards, so it counts as 0.
        const qint64 breedte = std::max(opgegeven, 0);
        // sliced needs a range inside the row, so the start is tested first and the length is then
        // cut to what is left.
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

qsizetype TekstRegelOntleder::TelVelden(QStringView rij, const TekstIndeling::Gescheiden& indeling)
{
    VeldTeller teller;
    LoopGescheiden(rij, indeling, teller);
    return teller.velden;
}

Reeks<QString> TekstRegelOntleder::SamenvoegLogischeRegelsLui(Reeks<QString> fysiekeRegels,
                                                              const TekstIndeling& indeling, qint64 grootsteRegel)
{
    if (fysiekeRegels.IsAfwezig())
        throw ArgumentNullFout(QStringLiteral("fysiekeRegels"));
    if (indeling.IsOnbekend())
        throw ArgumentNullFout(QStringLiteral("indeling"));
    // Returns before the limit is checked, so grootsteRegel plays no part for a fixed-width
    // layout.
    if (indeling.AlsVasteBreedte())
        return fysiekeRegels;
    if (grootsteRegel < 1)
        throw ArgumentBuitenBereikFout(QStringLiteral("grootsteRegel"));
    const QChar aanhaling = indeling.AlsGescheiden()->Aanhalingsteken;
    // The outer function gives a pass its own enumerator and quote state; the inner one produces
    // one logical row per call and an empty optional at the end.
    return Reeks<QString>::VanGenerator([fysiekeRegels, aanhaling, grootsteRegel]() {
        std::shared_ptr<Teller<QString>> regels = fysiekeRegels.MaakTeller();
        auto open = std::make_shared<bool>(false);
        return Reeks<QString>::Generator([regels, open, aanhaling, grootsteRegel]() -> std::optional<QString> {
            QString wachtend;
            bool heeftWachtend = false;
            while (regels->Volgende()) {
                const QString& regel = regels->Huidig();
                // The extra 1 is the LF between two lines. The test comes before the append, so a
                // row over the limit is not built first.
                const qint64 lengte = heeftWachtend ? static_cast<qint64>(wachtend.size()) + 1 + regel.size()
                                                    : static_cast<qint64>(regel.size());
                if (lengte > grootsteRegel)
                    throw TekstRegelStroom::RegelTeGroot(grootsteRegel);
                if (heeftWachtend)
                    wachtend.append(u'\n');
                wachtend.append(regel);
                heeftWachtend = true;
                // Parity per line is enough: an odd line switches between open and closed, an even
                // one leaves the state as it was.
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

// Skipping pairs from the left removes two quotes at a time, so the answer equals the parity of
// all quotes in the line: three in a row are one pair and a single, hence odd.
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
