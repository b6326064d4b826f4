/*
 * Writes persons as delimited UTF-8 rows, after a byte order mark and a row of headings.
 * SchrijfNaarOntvanger drives the work: it resolves the folder paths once, then for each exported
 * person lets Waarden produce the fields, Veilig clean them and RegelSchrijver encode the joined
 * row into a buffered stream. Schrijf is the same run with the notices gathered in a list. Fields
 * are recognised by position alone, so Koppen and Waarden must keep the same order. Notices go out
 * during the run, so some may have been delivered before a failure.
 */
#include "textformats/TekstSchrijver.h"

#include "basis/BufferSchrijfStroom.h"
#include "basis/Fouten.h"
#include "basis/GetalTekst.h"
#include "model/BronInhoudExtensies.h"
#include "model/FictieveVragensteller.h"
#include "model/IBronInhoud.h"

#include <QByteArray>
#include <QStringEncoder>

#include <memory>

namespace Kern {

namespace {

constexpr char Bytevolgordeteken[] = "\xEF\xBB\xBF";
// A millionth of a degree of latitude is about 11 centimetres on the ground.
constexpr int CoordinaatDecimalen = 6;

// The decimal digits of a number that is not negative, with leading zeros up to
// `breedte`: written by hand, as every person's row needs six of them.
void VoegCijfersToe(QString& doel, quint64 waarde, int breedte)
{
    // Enough for the largest 64-bit value, 18446744073709551615, which has 20 digits.
    char16_t cijfers[20];
    int n = 0;
    // Runs at least once, so that zero still yields a digit. The digits come out lowest first and
    // are therefore appended backwards below: 7 at width 2 becomes "07", while 12345 at width 4
    // stays whole.
    do {
        cijfers[n++] = static_cast<char16_t>(u'0' + waarde % 10);
        waarde /= 10;
    } while (waarde > 0);
    for (int i = n; i < breedte; ++i)
        doel += u'0';
    while (n > 0)
        doel += QChar(cijfers[--n]);
}

std::optional<QString> Coordinaat(const std::optional<double>& waarde)
{
    if (!waarde)
        return std::nullopt;
    // A value that is no number has nothing a reader could take back.
    return GetalTekst::FormatteerDecimaal(*waarde, CoordinaatDecimalen);
}

// Line breaks would end the row early and the delimiter would shift later columns. A double quote
// goes as well, because a reader that honours quotes could take it as the start of a quoted field.
bool MoetVervangen(QChar teken, QChar scheidingsteken) noexcept
{
    return teken == u'\r' || teken == u'\n' || teken == u'"' || teken == scheidingsteken;
}

// The charts of a person, fetched only when the check gets that far: nearly
// every person already fails on the fixed birth data.
Reeks<BronHoroscoop> KaartenVan(const IBronInhoud& inhoud, qint32 persoonId)
{
    // The query sits in the outer lambda, so calling KaartenVan fetches nothing yet. The content
    // is captured by reference and must outlive the range. List and position are shared pointers,
    // since the inner lambda cannot alter its own captures and its copies must advance together.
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

// Encodes rows into one buffer that is reused from row to row. Rows end in LF,
// so no half of a surrogate pair waits in the encoder between two rows.
class RegelSchrijver {
public:
    explicit RegelSchrijver(Stroom& doel)
        : m_doel(doel)
    {
    }

    void Schrijf(const QString& regel)
    {
        // requiredSpace gives an upper bound, not the exact size, and the buffer never shrinks.
        // The number of bytes to write therefore comes from the end pointer, not from the size of
        // the buffer.
        const qsizetype nodig = m_encoder.requiredSpace(regel.size());
        if (m_bytes.size() < nodig)
            m_bytes.resize(nodig);
        const char* eind = m_encoder.appendToBuffer(m_bytes.data(), regel);
        m_doel.Schrijf(m_bytes.constData(), eind - m_bytes.constData());
    }

private:
    Stroom& m_doel;
    QStringEncoder m_encoder{QStringEncoder::Utf8};
    QByteArray m_bytes;
};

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

// Builds the fields of one row, still uncleaned. An unknown time empties only the time column; the
// date stays.
TekstSchrijver::Rij TekstSchrijver::Waarden(const BronPersoon& persoon, const std::optional<QString>& map,
                                            const std::optional<QString>& submap)
{
    std::optional<QString> datum;
    std::optional<QString> tijd;
    if (const auto& geboren = persoon.LokaleGeboorteTijd) {
        // The date as yyyy-MM-dd, the time as HH:mm or HH:mm:ss.
        datum.emplace();
        datum->reserve(10);
        VoegCijfersToe(*datum, static_cast<quint64>(geboren->Jaar()), 4);
        *datum += u'-';
        VoegCijfersToe(*datum, static_cast<quint64>(geboren->Maand()), 2);
        *datum += u'-';
        VoegCijfersToe(*datum, static_cast<quint64>(geboren->Dag()), 2);
        if (!persoon.TijdOnbekend) {
            tijd.emplace();
            tijd->reserve(8);
            VoegCijfersToe(*tijd, static_cast<quint64>(geboren->Uur()), 2);
            *tijd += u':';
            VoegCijfersToe(*tijd, static_cast<quint64>(geboren->Minuut()), 2);
            if (geboren->Seconde() != 0) {
                *tijd += u':';
                VoegCijfersToe(*tijd, static_cast<quint64>(geboren->Seconde()), 2);
            }
        }
    }
    std::optional<QString> afwijking;
    if (persoon.Afwijking)
        afwijking = Afwijking(*persoon.Afwijking);
    // The order must match Koppen: nothing but the index ties a value to its heading.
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

// Maps each folder id to the pair for the folder and subfolder columns. Only the direct parent is
// used: with C inside B inside A, C becomes (B, C). The first pass indexes all folders, because a
// parent may come after its child in the list; on a duplicate id the first folder is kept.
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
        // A parent id that is not in the list counts as no parent, so the folder is then written
        // as a top-level one.
        const BronMap* ouder = map.OuderId ? perId.value(*map.OuderId, nullptr) : nullptr;
        paden.insert(it.key(), ouder ? MapPad{ouder->Naam, map.Naam} : MapPad{map.Naam, std::nullopt});
    }
    return paden;
}

// Formats an offset as a sign with hours and minutes, plus seconds when they are not zero: 19800
// seconds gives "+05:30", 1172 gives "+00:19:32". Fractions of a second are dropped, and zero gets
// a plus sign.
QString TekstSchrijver::Afwijking(Duur afwijking)
{
    const qint64 ticks = afwijking.Ticks();
    // Unsigned, so that even the most negative duration has an absolute value.
    const quint64 absoluut = ticks < 0 ? 0 - static_cast<quint64>(ticks) : static_cast<quint64>(ticks);
    const quint64 seconden = absoluut / static_cast<quint64>(Duur::TicksPerSeconde);
    QString tekst;
    tekst.reserve(9);
    tekst += ticks < 0 ? u'-' : u'+';
    VoegCijfersToe(tekst, seconden / 3600, 2);
    tekst += u':';
    VoegCijfersToe(tekst, seconden / 60 % 60, 2);
    if (seconden % 60 != 0) {
        tekst += u':';
        VoegCijfersToe(tekst, seconden % 60, 2);
    }
    return tekst;
}

// Returns the value with each unsafe character replaced by a space, and raises at most one notice
// per value, however many characters change.
QString TekstSchrijver::Veilig(const std::optional<QString>& waarde, const BronPersoon& persoon,
                               const MeldingOntvanger& meldingen) const
{
    if (!waarde || waarde->isEmpty())
        return QString();
    const QString& tekst = *waarde;
    qsizetype eerste = 0;
    while (eerste < tekst.size() && !MoetVervangen(tekst[eerste], m_scheidingsteken))
        ++eerste;
    // The usual case: returning the QString itself shares its data instead of building a new text.
    if (eerste == tekst.size())
        return tekst;

    QString veilig;
    veilig.reserve(tekst.size());
    veilig.append(QStringView(tekst).left(eerste));
    for (qsizetype i = eerste; i < tekst.size(); ++i) {
        const QChar teken = tekst[i];
        // A CR LF pair is one line break and becomes one space: "a\r\nb" gives "a b", whereas two
        // LFs give two spaces.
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
        meldingen(Melding{MeldingSoort::ExportTekenVervangen, persoon.VolledigeNaam(), std::nullopt, persoon.Id,
                          std::nullopt});
    return veilig;
}

// The notices are returned only on success; if the run throws, the list is lost with the
// exception.
std::vector<Melding> TekstSchrijver::Schrijf(IBronInhoud* inhoud, Stroom* doel, const AnnuleringsToken& token)
{
    std::vector<Melding> meldingen;
    SchrijfNaarOntvanger(inhoud, doel, VerzamelIn(meldingen), token);
    return meldingen;
}

void TekstSchrijver::SchrijfNaarOntvanger(IBronInhoud* inhoud, Stroom* doel, const MeldingOntvanger& meldingen,
                                          const AnnuleringsToken& token)
{
    // All three arguments are checked before the first byte goes out, so a refused call leaves the
    // target untouched.
    if (!inhoud)
        throw ArgumentNullFout(QStringLiteral("inhoud"));
    if (!doel)
        throw ArgumentNullFout(QStringLiteral("doel"));
    if (!meldingen)
        throw ArgumentNullFout(QStringLiteral("ontvanger"));

    // Bytes still in the buffer when a failure leaves are dropped with it; the
    // stream below stays open either way.
    BufferSchrijfStroom uit(*doel, true);
    // The mark tells a reader that the text is UTF-8. The length is given as 3 because the array
    // also holds a terminating zero.
    uit.Schrijf(Bytevolgordeteken, 3);
    RegelSchrijver regels(uit);

    // The rows have no column for charts, so their total is reported once, ahead of the persons.
    if (const qint64 kaarten = inhoud->AantalHoroscopen(); kaarten > 0)
        meldingen(Melding{MeldingSoort::ExportAfgeleideVervallen, std::nullopt, QString::number(kaarten), std::nullopt,
                          std::nullopt});

    const QHash<qint32, MapPad> paden = BouwMapPaden(inhoud->Mappen());

    QString regel = Koppen().join(m_scheidingsteken);
    regel += u'\n';
    regels.Schrijf(regel);

    // Lives outside the loop because mapPad refers to it for every person without a known folder.
    const MapPad geenMap;
    for (const BronPersoon& persoon : BronInhoudExtensies::AllePersonen(inhoud, PaginaGrootte)) {
        token.WerpAlsAangevraagd();
        // The flag is tested first, so for a person who has it the charts are not even considered.
        // A skipped person yields a notice but no row.
        if (persoon.IsLosseUurhoek || FictieveVragensteller::Herkent(&persoon, KaartenVan(*inhoud, persoon.Id))) {
            meldingen(Melding{MeldingSoort::FictieveVragenstellerNietGeexporteerd, persoon.VolledigeNaam(),
                              std::nullopt, persoon.Id, std::nullopt});
            continue;
        }
        const auto pad = persoon.MapId ? paden.constFind(*persoon.MapId) : paden.cend();
        const MapPad& mapPad = pad != paden.cend() ? *pad : geenMap;
        const Rij waarden = Waarden(persoon, mapPad.first, mapPad.second);
        // Resizing to zero keeps the allocated memory for the next row, which clear() would give
        // up.
        regel.resize(0);
        for (int i = 0; i < AantalKolommen; ++i) {
            if (i > 0)
                regel += m_scheidingsteken;
            regel += Veilig(waarden[static_cast<size_t>(i)], persoon, meldingen);
        }
        regel += u'\n';
        regels.Schrijf(regel);
    }

    // Needed on the success path: rows still in the buffer would otherwise not reach the target.
    uit.Spoel();
}

} // namespace Kern
