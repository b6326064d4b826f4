/*
 * Turns the lines of an AAF file into persons and notices. Ontleed splits each line into key and
 * value, opens a record at every "A93", lets the record collect the lines after it, and closes it
 * at the next "A93" or at the end. Closing calls NaarPersoon, which reads the collected fields,
 * and then hands over first the notices and then the person. A single AafRecord and a single
 * notice list are reused throughout, and fields are views into the line kept by the record, so
 * whatever must outlive the record is copied into the person or the notice.
 */
#include "textformats/AafOntleder.h"

#include "basis/Fouten.h"
#include "basis/GetalTekst.h"
#include "basis/Moment.h"
#include "basis/TekstWit.h"
#include "exchange/ZodxTijdHelper.h"
#include "model/JuliaanseDag.h"
#include "textformats/AafWaarden.h"
#include "textformats/KalenderDatum.h"

namespace Kern {

namespace {

// Expects a field already trimmed: " * " would count as text here.
bool IsLeegVeld(QStringView veld) noexcept
{
    return veld.isEmpty() || veld == u"*";
}

// Makes an own copy, since the view points into a line that the next record replaces.
std::optional<QString> AlsTekst(std::optional<QStringView> veld)
{
    return veld ? std::optional<QString>(veld->toString()) : std::nullopt;
}

Melding Nieuw(MeldingSoort soort, const QString& onderwerp, std::optional<QString> detail, qint32 n)
{
    Melding melding;
    melding.Soort = soort;
    melding.Onderwerp = onderwerp;
    melding.Detail = std::move(detail);
    melding.BronPersoonId = n;
    return melding;
}

// Whether the local time less its offset lies within a minute of the instant;
// in ticks, as that difference may lie outside the calendar.
bool IsZelfdeMinuut(const DatumTijd& lokaal, Duur afwijking, const DatumTijd& utc) noexcept
{
    // Both limits are exclusive. With 14:30 at +1 hour, an instant of 13:30:45 differs by 45
    // seconds and matches; 13:31:00 differs by a full minute and does not.
    const qint64 verschil = lokaal.Ticks() - afwijking.Ticks() - utc.Ticks();
    return verschil > -Duur::TicksPerMinuut && verschil < Duur::TicksPerMinuut;
}

// A moment in universal time for a notice: date, hours and minutes, and the
// seconds when there are any.
QString UtcTekst(const DatumTijd& utc)
{
    const auto twee = [](int waarde) { return QStringLiteral("%1").arg(waarde, 2, 10, QLatin1Char('0')); };
    QString tekst = QStringLiteral("%1-%2-%3 %4:%5")
                        .arg(utc.Jaar(), 4, 10, QLatin1Char('0'))
                        .arg(twee(utc.Maand()), twee(utc.Dag()), twee(utc.Uur()), twee(utc.Minuut()));
    if (utc.Seconde() != 0)
        tekst += u':' + twee(utc.Seconde());
    return tekst + QStringLiteral(" UTC");
}

} // namespace

void AafOntleder::AafVelden::Zet(const QString& regel, qsizetype begin)
{
    // The spans are positions in this copy of the line, so the line and the spans must be replaced
    // together.
    m_regel = regel;
    m_delen.clear();
    const QStringView tekst(m_regel);
    qsizetype veldBegin = begin;
    // Runs once more than there are commas: an empty value gives one empty field, and a comma at
    // the end gives an empty last field. Empty fields keep their place, so later indexes do not
    // shift.
    while (true) {
        const qsizetype komma = tekst.indexOf(u',', veldBegin);
        qsizetype eind = komma < 0 ? tekst.size() : komma;
        // Trimmed as QString::trimmed does.
        while (veldBegin < eind && TekstWit::IsWit(tekst[veldBegin]))
            ++veldBegin;
        while (eind > veldBegin && TekstWit::IsWit(tekst[eind - 1]))
            --eind;
        m_delen.emplace_back(veldBegin, eind - veldBegin);
        if (komma < 0)
            break;
        // Goes on from the comma itself, as the trimming above may have moved the end back.
        veldBegin = komma + 1;
    }
}

void AafOntleder::AafVelden::Wis()
{
    m_regel.clear();
    m_delen.clear();
}

// The view stays valid until the next Zet or Wis.
std::optional<QStringView> AafOntleder::AafVelden::Veld(qsizetype index) const
{
    if (index < 0 || index >= static_cast<qsizetype>(m_delen.size()))
        return std::nullopt;
    const auto [begin, lengte] = m_delen[static_cast<std::size_t>(index)];
    const QStringView veld = QStringView(m_regel).sliced(begin, lengte);
    if (IsLeegVeld(veld))
        return std::nullopt;
    return veld;
}

AafOntleder::AafRecord::AafRecord(qint32 nummer)
    : m_nummer(nummer)
{
}

// Each collected part has to be reset here, since the object is reused. If m_inSubrecord stayed
// set, the next record would ignore all its lines.
void AafOntleder::AafRecord::Begin(qint32 nummer)
{
    m_nummer = nummer;
    m_a93.Wis();
    m_b93.Wis();
    m_notities.clear();
    m_subrecords.clear();
    m_inSubrecord = false;
}

bool AafOntleder::AafRecord::ProbeerSubrecord(QStringView sleutel)
{
    // The length is tested first because first(3) requires three characters.
    if (sleutel.size() < 3 || sleutel.first(3).compare(u"sub", Qt::CaseInsensitive) != 0)
        return false;
    QStringView rest = sleutel.sliced(3);
    // Without the "_" the key is an ordinary one (#SUB1:), which must not end
    // the record and hide its later lines.
    const qsizetype streep = rest.indexOf(u'_');
    // Covers both no "_" at all (-1) and no digits before it (0). For "sub22_B93" the position is
    // 2, and "22" is left to check.
    if (streep <= 0)
        return false;
    rest = rest.first(streep);
    for (QChar teken : rest) {
        if (teken < u'0' || teken > u'9')
            return false;
    }
    return true;
}

// A value on its own is treated as a line in which the value starts at 0.
void AafOntleder::AafRecord::Voeg(const QString& sleutel, const QString& waarde)
{
    Voeg(sleutel, waarde, 0);
}

// A second "B93" within one record replaces the first, while notes add up. A key that is not known
// is ignored without a notice.
void AafOntleder::AafRecord::Voeg(QStringView sleutel, const QString& regel, qsizetype waardeBegin)
{
    if (ProbeerSubrecord(sleutel)) {
        m_subrecords.push_back(sleutel.toString());
        m_inSubrecord = true;
        return;
    }
    // What follows a sub-record belongs to it, and sub-records are not read.
    if (m_inSubrecord)
        return;
    // Keys are compared with their case, unlike the sub-record test above: "a93" is not the same
    // as "A93".
    if (sleutel == u"A93") {
        m_a93.Zet(regel, waardeBegin);
    } else if (sleutel == u"B93") {
        m_b93.Zet(regel, waardeBegin);
    } else if (sleutel == u"SRC" || sleutel == u"VIA" || sleutel == u"COM") {
        // Notes are not split into fields, so commas in them are kept.
        const QStringView notitie = QStringView(regel).sliced(waardeBegin).trimmed();
        if (IsLeegVeld(notitie))
            return;
        if (!m_notities.isEmpty())
            m_notities += QStringLiteral("\r\n");
        m_notities += notitie;
    }
}

// Joins field 1 and then field 0, as in "Piet Jansen", and leaves out a part with no visible text.
// When neither is left, the number of the record stands in, so that a notice always has a subject.
QString AafOntleder::AafRecord::Weergavenaam() const
{
    QString naam;
    for (const auto& deel : {A93(1), A93(0)}) {
        if (!deel || TekstWit::Bijsnijden(*deel).isEmpty())
            continue;
        if (!naam.isEmpty())
            naam += u' ';
        naam += *deel;
    }
    if (naam.isEmpty())
        return QStringLiteral("AAF-record ") + QString::number(m_nummer);
    return naam;
}

// Tells three cases apart for NaarPersoon: a field is absent (flag false, no notice), both are
// there but one cannot be read (flag true, no value, a notice), or both are good. One bad
// coordinate discards the other too.
std::optional<AafOntleder::AafRecord::Coordinaten> AafOntleder::AafRecord::LeesCoordinaten(bool& beideAanwezig) const
{
    const auto breedteTekst = B93(1);
    const auto lengteTekst = B93(2);
    beideAanwezig = breedteTekst && lengteTekst;
    if (!beideAanwezig)
        return std::nullopt;
    const auto breedte = AafWaarden::ProbeerCoordinaat(*breedteTekst, u'n', u's', 90);
    const auto lengte = AafWaarden::ProbeerCoordinaat(*lengteTekst, u'e', u'w', 180);
    if (!breedte || !lengte)
        return std::nullopt;
    return Coordinaten{*breedte, *lengte};
}

// Gives a person whatever is wrong with the record; what cannot be used stays unset. Notices are
// added in a fixed order: sub-records, coordinates, then the moment.
BronPersoon AafOntleder::AafRecord::NaarPersoon(std::vector<Melding>& meldingen) const
{
    // Most records raise no notice, so the name they are told by is made on demand.
    std::optional<QString> weergavenaam;
    const auto naam = [&]() -> const QString& {
        if (!weergavenaam)
            weergavenaam = Weergavenaam();
        return *weergavenaam;
    };
    for (const QString& sleutel : m_subrecords)
        meldingen.push_back(Nieuw(MeldingSoort::AafSubrecordOvergeslagen, naam(), sleutel, m_nummer));

    BronPersoon persoon;
    persoon.Id = m_nummer;
    // Names fall back to an empty string, while the city and country below stay unset when absent.
    persoon.Voornaam = AlsTekst(A93(1)).value_or(QString());
    persoon.Achternaam = AlsTekst(A93(0)).value_or(QString());
    persoon.GeboorteStad = AlsTekst(A93(5));
    persoon.GeboorteLand = AlsTekst(A93(6));
    if (!m_notities.isEmpty())
        persoon.Notities = m_notities;

    bool beideAanwezig = false;
    const auto coordinaten = LeesCoordinaten(beideAanwezig);
    if (coordinaten) {
        persoon.Breedtegraad = coordinaten->breedte;
        persoon.Lengtegraad = coordinaten->lengte;
    } else if (beideAanwezig) {
        meldingen.push_back(Nieuw(MeldingSoort::OngeldigeCoordinaat, naam(),
                                  B93(1)->toString() + QStringLiteral(" / ") + B93(2)->toString(), m_nummer));
    }

    const auto juliaans = JuliaansMoment();
    const auto datumTekst = A93(3);
    const auto datum = datumTekst ? AafWaarden::ProbeerDatum(*datumTekst) : std::nullopt;
    const auto tijdTekst = A93(4);
    const auto tijd = tijdTekst ? AafWaarden::ProbeerTijd(*tijdTekst) : std::nullopt;
    // 24:00 on the last day of 9999 lies beyond every moment: as unreadable as a bad date.
    const auto lokaal = datum ? KalenderDatum::MetTijd(*datum, tijd.value_or(Duur())) : std::nullopt;
    // An absent daylight flag counts as "0".
    const QStringView zomertijd = B93(4).value_or(u"0");
    const auto zone = B93(3);
    const auto afwijking =
        lokaal ? AafWaarden::Afwijking(zone.value_or(QStringView()), zomertijd,
                                       coordinaten ? std::optional<double>(coordinaten->lengte) : std::nullopt)
               : std::nullopt;

    if (juliaans) {
        // The Julian day gives the instant only. The clock time and offset the
        // record wrote beside it are kept when they tell the same instant, so
        // that the chart keeps its local time and its date.
        if (!lokaal || !tijd) {
            // No notice is given and TijdOnbekend is not set, because the day itself carries a
            // time: 2447966.0625 is 13:30 in universal time.
            persoon.LokaleGeboorteTijd = *juliaans;
            persoon.Afwijking = Duur();
            return persoon;
        }
        if (!afwijking || !IsZelfdeMinuut(*lokaal, *afwijking, *juliaans)) {
            // Programs that can write no offset such as double summer time
            // write a zone that is off by the hours they could not say, beside
            // the right day: the clock time then keeps the offset it has with
            // the day, when a clock could show it.
            const Duur tussen(lokaal->Ticks() - juliaans->Ticks());
            // A clock time of 14:30 beside an instant of 13:31 leaves 59 minutes, which is kept. A
            // difference of 19 hours, or one with odd seconds, falls through to the contradiction
            // below.
            if (Moment::IsGeldigeAfwijking(tussen)) {
                meldingen.push_back(Nieuw(MeldingSoort::AafJuliaanseDagAfwijking, naam(),
                                          QStringLiteral("UTC") + ZodxTijdHelper::FormatteerOffset(tussen),
                                          m_nummer));
                persoon.LokaleGeboorteTijd = *lokaal;
                persoon.Afwijking = tussen;
                return persoon;
            }
            // Both texts can be dereferenced: this point is reached only when date and time were
            // both read.
            Melding strijdig = Nieuw(MeldingSoort::AafJuliaanseDagStrijdig, naam(),
                                     datumTekst->toString() + u' ' + tijdTekst->toString(), m_nummer);
            strijdig.Aanvulling = UtcTekst(*juliaans);
            meldingen.push_back(std::move(strijdig));
            persoon.LokaleGeboorteTijd = *juliaans;
            persoon.Afwijking = Duur();
            return persoon;
        }
    } else if (!lokaal) {
        meldingen.push_back(Nieuw(MeldingSoort::OnleesbaarMoment, naam(), AlsTekst(datumTekst), m_nummer));
        return persoon;
    } else if (!afwijking) {
        // A zone that reads beside a daylight flag that does not: the flag is what failed.
        const bool vlagOnbekend = !AafWaarden::IsGemiddeldePlaatselijkeTijd(zomertijd) && zone &&
                                  AafWaarden::ProbeerOffset(*zone) && !AafWaarden::ProbeerZomertijd(zomertijd);
        meldingen.push_back(
            Nieuw(MeldingSoort::OnleesbaarMoment, naam(),
                  vlagOnbekend ? std::optional<QString>(zomertijd.toString()) : AlsTekst(zone), m_nummer));
        return persoon;
    }
    // Reached only with a readable local time and offset, and with a Julian day that agrees if
    // there is one. The returns above therefore leave the mark for local mean time off.
    if (AafWaarden::IsGemiddeldePlaatselijkeTijd(zomertijd)) {
        meldingen.push_back(Nieuw(MeldingSoort::GemiddeldePlaatselijkeTijd, naam(), std::nullopt, m_nummer));
        KaartDetails details;
        details.IsLmt = true;
        persoon.RadixDetails = details;
    }
    // The clock time is kept as written, even if the Julian day has seconds it left out.
    persoon.LokaleGeboorteTijd = *lokaal;
    persoon.Afwijking = *afwijking;
    // True for an absent and for an unreadable time alike; the local time is then midnight.
    persoon.TijdOnbekend = !tijd;
    return persoon;
}

// Gives none for an absent day, for text that is no number and for a number that cannot be turned
// into a moment. NaarPersoon then relies on date, time and zone alone.
std::optional<DatumTijd> AafOntleder::AafRecord::JuliaansMoment() const
{
    const auto dagTekst = B93(0);
    if (!dagTekst)
        return std::nullopt;
    const auto dag = GetalTekst::ProbeerDecimaal(*dagTekst);
    return dag ? JuliaanseDag::ProbeerNaarMoment(*dag) : std::nullopt;
}

void AafOntleder::Ontleed(const Reeks<QString>& regels, const std::function<void(const BronPersoon&)>& persoon,
                          const std::function<void(const std::vector<Melding>&)>& meldingen)
{
    if (regels.IsAfwezig())
        throw ArgumentNullFout(QStringLiteral("regels"));
    if (!persoon)
        throw ArgumentNullFout(QStringLiteral("persoon"));
    if (!meldingen)
        throw ArgumentNullFout(QStringLiteral("meldingen"));
    std::vector<Melding> lijst;
    // The number 0 is never seen outside, as Begin sets the real one, from 1 upwards, before a
    // line is added.
    AafRecord record(0);
    bool open = false;
    qint32 teller = 0;
    // Does nothing while no record is open, so it can be called at the first "A93" and at the end
    // of a file without records.
    const auto sluit = [&] {
        if (!open)
            return;
        const BronPersoon gelezen = record.NaarPersoon(lijst);
        if (!lijst.empty()) {
            meldingen(lijst);
            lijst.clear();
        }
        persoon(gelezen);
        open = false;
    };
    // Points into the current line and is used only within the same pass of the loop.
    QStringView sleutel;
    qsizetype waardeBegin = 0;
    for (const QString& regel : regels) {
        if (!ProbeerChunk(regel, sleutel, waardeBegin))
            continue;
        if (sleutel == u"A93") {
            sluit();
            record.Begin(++teller);
            open = true;
        }
        // Lines before the first "A93" belong to no record and are dropped.
        if (open)
            record.Voeg(sleutel, regel, waardeBegin);
    }
    // The last record has no "A93" after it to close it.
    sluit();
}

bool AafOntleder::ProbeerChunk(const QString& regel, QString& sleutel, QString& waarde)
{
    QStringView kern;
    qsizetype waardeBegin = 0;
    if (!ProbeerChunk(regel, kern, waardeBegin))
        return false;
    sleutel = kern.toString();
    waarde = regel.mid(waardeBegin);
    return true;
}

// The "#" must be the very first character. The outputs are set only on success, so after a
// refusal they keep what they held.
bool AafOntleder::ProbeerChunk(QStringView regel, QStringView& sleutel, qsizetype& waardeBegin)
{
    if (regel.size() < 2 || regel[0] != u'#')
        return false;
    // The first colon ends the key and later ones stay in the value: "# COM :a:b,c" gives "COM"
    // and "a:b,c".
    const qsizetype dubbelePunt = regel.indexOf(u':', 1);
    if (dubbelePunt < 0)
        return false;
    const QStringView kern = TekstWit::Bijsnijden(regel.sliced(1, dubbelePunt - 1));
    if (kern.isEmpty())
        return false;
    sleutel = kern;
    waardeBegin = dubbelePunt + 1;
    return true;
}

// Splitting keeps empty parts, so the indexes match those of AafVelden.
QStringList AafOntleder::Velden(const QString& waarde)
{
    QStringList velden = waarde.split(u',');
    for (QString& veld : velden)
        veld = veld.trimmed();
    return velden;
}

std::optional<QString> AafOntleder::Veld(const QStringList& velden, qsizetype index)
{
    if (index < 0 || index >= velden.size())
        return std::nullopt;
    const QString& veld = velden[index];
    if (IsLeegVeld(veld))
        return std::nullopt;
    return veld;
}

} // namespace Kern
