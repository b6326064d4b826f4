#include "textformats/TekstSchrijver.h"

#include "basis/BufferSchrijfStroom.h"
#include "basis/Fouten.h"
#include "basis/GetalTekst.h"
#include "basis/TijdTekst.h"
#include "model/BronInhoudExtensies.h"
#include "model/FictieveVragensteller.h"
#include "model/IBronInhoud.h"

#include <QByteArray>

#include <memory>

namespace Kern {

namespace {

constexpr char Bytevolgordeteken[] = "\xEF\xBB\xBF";
constexpr int CoordinaatDecimalen = 6;

void VoegTweeCijfersToe(QString& doel, quint64 waarde)
{
    if (waarde < 10)
        doel += u'0';
    doel += QString::number(waarde);
}

std::optional<QString> Coordinaat(const std::optional<double>& waarde)
{
    if (!waarde)
        return std::nullopt;
    // A value that is no number has nothing a reader could take back.
    return GetalTekst::FormatteerDecimaal(*waarde, CoordinaatDecimalen);
}

bool MoetVervangen(QChar teken, QChar scheidingsteken) noexcept
{
    return teken == u'\r' || teken == u'\n' || teken == u'"' || teken == scheidingsteken;
}

// The charts of a person, fetched only when the check gets that far: nearly
// every person already fails on the fixed birth data.
Reeks<BronHoroscoop> KaartenVan(const IBronInhoud& inhoud, qint32 persoonId)
{
    return Reeks<BronHoroscoop>::VanGenerator([&inhoud, persoonId]() -> Reeks<BronHoroscoop>::Generator {
        auto kaarten = std::make_shared<std::vector<BronHoroscoop>>(inhoud.HoroscopenVan(persoonId));
        auto positie = std::make_shared<size_t>(0);
        return [kaarten, positie]() -> std::optional<BronHoroscoop> {
            if (*positie >= kaarten->size())
                return std::nullopt;
            return (*kaarten)[(*positie)++];
        };
    });
}

void SchrijfRegel(Stroom& doel, const QString& regel)
{
    const QByteArray bytes = regel.toUtf8();
    doel.Schrijf(bytes.constData(), bytes.size());
}

} // namespace

TekstSchrijver::TekstSchrijver(QChar scheidingsteken)
    : m_scheidingsteken(scheidingsteken)
{
}

QString TekstSchrijver::Naam() const
{
    if (m_scheidingsteken == u'\t')
        return QStringLiteral("Tabgescheiden tekst (.tsv)");
    if (m_scheidingsteken == u',')
        return QStringLiteral("Kommagescheiden tekst (.csv)");
    if (m_scheidingsteken == u';')
        return QStringLiteral("Puntkomma-gescheiden tekst (.csv)");
    return QStringLiteral("Gescheiden tekst met '") + m_scheidingsteken + QStringLiteral("' (.csv)");
}

QString TekstSchrijver::Extensie() const
{
    return m_scheidingsteken == u'\t' ? QStringLiteral("tsv") : QStringLiteral("csv");
}

const QStringList& TekstSchrijver::Koppen()
{
    static const QStringList koppen{
        QStringLiteral("Voornaam"),     QStringLiteral("Tussenvoegsels"), QStringLiteral("Achternaam"),
        QStringLiteral("Datum"),        QStringLiteral("Tijd"),           QStringLiteral("Tijdzone"),
        QStringLiteral("Plaats"),       QStringLiteral("Land"),           QStringLiteral("Breedtegraad"),
        QStringLiteral("Lengtegraad"),  QStringLiteral("Map"),            QStringLiteral("Submap"),
        QStringLiteral("Notities"),
    };
    return koppen;
}

TekstSchrijver::Rij TekstSchrijver::Waarden(const BronPersoon& persoon, const std::optional<QString>& map,
                                            const std::optional<QString>& submap)
{
    std::optional<QString> datum;
    std::optional<QString> tijd;
    if (persoon.LokaleGeboorteTijd) {
        // yyyy-MM-ddTHH:mm:ss, the same in every locale.
        const QString klok = TijdTekst::FormatteerKlokTijd(*persoon.LokaleGeboorteTijd, TijdTekst::Fractie::Geen);
        datum = klok.left(10);
        if (!persoon.TijdOnbekend)
            tijd = klok.mid(11, persoon.LokaleGeboorteTijd->Seconde() != 0 ? 8 : 5);
    }
    std::optional<QString> afwijking;
    if (persoon.Afwijking)
        afwijking = Afwijking(*persoon.Afwijking);
    return Rij{
        persoon.Voornaam,
        persoon.Tussenvoegsels,
        persoon.Achternaam,
        std::move(datum),
        std::move(tijd),
        std::move(afwijking),
        persoon.GeboorteStad,
        persoon.GeboorteLand,
        Coordinaat(persoon.Breedtegraad),
        Coordinaat(persoon.Lengtegraad),
        map,
        submap,
        persoon.Notities,
    };
}

QHash<qint32, TekstSchrijver::MapPad> TekstSchrijver::BouwMapPaden(const std::vector<BronMap>& mappen)
{
    QHash<qint32, const BronMap*> perId;
    perId.reserve(static_cast<qsizetype>(mappen.size()));
    for (const BronMap& map : mappen)
        if (!perId.contains(map.Id))
            perId.insert(map.Id, &map);

    QHash<qint32, MapPad> paden;
    paden.reserve(perId.size());
    for (auto it = perId.cbegin(); it != perId.cend(); ++it) {
        const BronMap& map = **it;
        const BronMap* ouder = map.OuderId ? perId.value(*map.OuderId, nullptr) : nullptr;
        paden.insert(it.key(), ouder ? MapPad{ouder->Naam, map.Naam} : MapPad{map.Naam, std::nullopt});
    }
    return paden;
}

QString TekstSchrijver::Afwijking(Duur afwijking)
{
    const qint64 ticks = afwijking.Ticks();
    // Unsigned, so that even the most negative duration has an absolute value.
    const quint64 absoluut = ticks < 0 ? 0 - static_cast<quint64>(ticks) : static_cast<quint64>(ticks);
    const quint64 seconden = absoluut / static_cast<quint64>(Duur::TicksPerSeconde);
    QString tekst;
    tekst.reserve(9);
    tekst += ticks < 0 ? u'-' : u'+';
    VoegTweeCijfersToe(tekst, seconden / 3600);
    tekst += u':';
    VoegTweeCijfersToe(tekst, seconden / 60 % 60);
    if (seconden % 60 != 0) {
        tekst += u':';
        VoegTweeCijfersToe(tekst, seconden % 60);
    }
    return tekst;
}

QString TekstSchrijver::Veilig(const std::optional<QString>& waarde, const BronPersoon& persoon,
                               std::vector<Melding>& meldingen) const
{
    if (!waarde || waarde->isEmpty())
        return QString();
    const QString& tekst = *waarde;
    qsizetype eerste = 0;
    while (eerste < tekst.size() && !MoetVervangen(tekst[eerste], m_scheidingsteken))
        ++eerste;
    if (eerste == tekst.size())
        return tekst;

    QString veilig;
    veilig.reserve(tekst.size());
    veilig.append(QStringView(tekst).left(eerste));
    for (qsizetype i = eerste; i < tekst.size(); ++i) {
        const QChar teken = tekst[i];
        if (teken == u'\r' && i + 1 < tekst.size() && tekst[i + 1] == u'\n') {
            veilig += u' ';
            ++i;
        } else {
            veilig += MoetVervangen(teken, m_scheidingsteken) ? QChar(u' ') : teken;
        }
    }
    // With a space as the delimiter a replaced character may leave the value as
    // it was; only a real change is reported.
    if (veilig != tekst)
        meldingen.push_back(Melding{MeldingSoort::ExportTekenVervangen, persoon.VolledigeNaam(), std::nullopt,
                                    persoon.Id, std::nullopt});
    return veilig;
}

std::vector<Melding> TekstSchrijver::Schrijf(IBronInhoud* inhoud, Stroom* doel, const AnnuleringsToken& token)
{
    if (!inhoud)
        throw ArgumentNullFout(QStringLiteral("inhoud"));
    if (!doel)
        throw ArgumentNullFout(QStringLiteral("doel"));

    std::vector<Melding> meldingen;
    // Bytes still in the buffer when a failure leaves are dropped with it; the
    // stream below stays open either way.
    BufferSchrijfStroom uit(*doel, true);
    uit.Schrijf(Bytevolgordeteken, 3);

    if (const qint64 kaarten = inhoud->AantalHoroscopen(); kaarten > 0)
        meldingen.push_back(Melding{MeldingSoort::ExportAfgeleideVervallen, std::nullopt, QString::number(kaarten),
                                    std::nullopt, std::nullopt});

    const QHash<qint32, MapPad> paden = BouwMapPaden(inhoud->Mappen());

    QString regel = Koppen().join(m_scheidingsteken);
    regel += u'\n';
    SchrijfRegel(uit, regel);

    const MapPad geenMap;
    for (const BronPersoon& persoon : BronInhoudExtensies::AllePersonen(inhoud, PaginaGrootte)) {
        token.WerpAlsAangevraagd();
        if (persoon.IsLosseUurhoek || FictieveVragensteller::Herkent(&persoon, KaartenVan(*inhoud, persoon.Id))) {
            meldingen.push_back(Melding{MeldingSoort::FictieveVragenstellerNietGeexporteerd, persoon.VolledigeNaam(),
                                        std::nullopt, persoon.Id, std::nullopt});
            continue;
        }
        const auto pad = persoon.MapId ? paden.constFind(*persoon.MapId) : paden.cend();
        const MapPad& mapPad = pad != paden.cend() ? *pad : geenMap;
        const Rij waarden = Waarden(persoon, mapPad.first, mapPad.second);
        regel.resize(0);
        for (int i = 0; i < AantalKolommen; ++i) {
            if (i > 0)
                regel += m_scheidingsteken;
            regel += Veilig(waarden[static_cast<size_t>(i)], persoon, meldingen);
        }
        regel += u'\n';
        SchrijfRegel(uit, regel);
    }

    uit.Spoel();
    return meldingen;
}

} // namespace Kern
