/*
 * Turns clock times, moments, offsets and durations into text and reads such text back. Clock
 * times and offsets are written into a KlokBuffer on the stack and become a QString at the end,
 * while durations are appended to a QString field by field. Parsing runs a Lezer over the text
 * from left to right: the Lees helpers take the fields, and the Probeer methods check that nothing
 * is left over and give nullopt on bad input. A tick is the seventh decimal of a second, hence the
 * seven-digit fractions.
 */
#include "basis/TijdTekst.h"

#include <array>
#include <charconv>
#include <limits>

namespace Kern {

namespace {

    // The most whole days a duration holds.
    constexpr qint64 GrootsteDagen = std::numeric_limits<qint64>::max() / Duur::TicksPerDag;

    // The number's decimal text, sign included, padded on the left with zeros to
    // at least `cijfers` characters. Written straight into the text: times are
    // formatted for every stored record, and a temporary text per field costs
    // more than the formatting itself.
    char16_t* SchrijfGetal(char16_t* uit, qint64 waarde, int cijfers)
    {
        // A qint64 takes at most 20 characters with its sign, so to_chars cannot run out of room
        // and its error code is not looked at.
        std::array<char, 24> buffer{};
        const auto einde = std::to_chars(buffer.data(), buffer.data() + buffer.size(), waarde).ptr;
        const auto lengte = static_cast<int>(einde - buffer.data());
        // The sign counts towards the width. 7 in two characters gives "07"; a number already wide
        // enough is written in full, never cut.
        for (int i = lengte; i < cijfers; ++i)
            *uit++ = u'0';
        for (const char* c = buffer.data(); c != einde; ++c)
            *uit++ = static_cast<char16_t>(*c);
        return uit;
    }

    // The variant for text that grows piece by piece, used by the duration format.
    void VoegGetalToe(QString& doel, qint64 waarde, int cijfers)
    {
        std::array<char16_t, 32> buffer{};
        const char16_t* einde = SchrijfGetal(buffer.data(), waarde, cijfers);
        doel.append(QStringView(buffer.data(), einde));
    }

    // Room for the longest clock time with its fraction and an offset of any
    // duration (a sign, twenty digits of hours and the minutes).
    using KlokBuffer = std::array<char16_t, 64>;

    // The clock time of tijd, written at uit; gives the end.
    char16_t* SchrijfKlokTijd(char16_t* uit, const DatumTijd& tijd, TijdTekst::Fractie fractie)
    {
        // The caller's buffer must have room, since nothing here checks a bound; the KlokBuffer
        // size covers it.
        uit = SchrijfGetal(uit, tijd.Jaar(), 4);
        *uit++ = u'-';
        uit = SchrijfGetal(uit, tijd.Maand(), 2);
        *uit++ = u'-';
        uit = SchrijfGetal(uit, tijd.Dag(), 2);
        *uit++ = u'T';
        uit = SchrijfGetal(uit, tijd.Uur(), 2);
        *uit++ = u':';
        uit = SchrijfGetal(uit, tijd.Minuut(), 2);
        *uit++ = u':';
        uit = SchrijfGetal(uit, tijd.Seconde(), 2);
        const int fractieTicks = tijd.FractieTicks();
        // A shortened fraction of zero drops the point as well, so no bare "." is left behind.
        if (fractie == TijdTekst::Fractie::Geen || (fractie == TijdTekst::Fractie::Ingekort && fractieTicks == 0))
            return uit;
        char16_t* const punt = uit;
        *uit++ = u'.';
        // Padding on the left keeps the place value: 5 ticks become ".0000005", not ".5".
        uit = SchrijfGetal(uit, fractieTicks, 7);
        if (fractie == TijdTekst::Fractie::Ingekort) {
            // 1200000 ticks are written as ".1200000" and cut back to ".12". The fraction is not
            // zero here, so a digit always remains after the point.
            while (uit > punt + 1 && uit[-1] == u'0')
                --uit;
        }
        return uit;
    }

    // The offset as a sign, hours and minutes (+02:00), written at uit; gives the end.
    char16_t* SchrijfAfwijking(char16_t* uit, Duur afwijking)
    {
        *uit++ = afwijking.Ticks() < 0 ? u'-' : u'+';
        // Work on the magnitude in ticks: the most negative duration has no positive twin.
        const quint64 grootte = afwijking.Ticks() < 0 ? 0 - static_cast<quint64>(afwijking.Ticks())
                                                      : static_cast<quint64>(afwijking.Ticks());
        // The sign is already written, so hours and minutes both come from the magnitude: five and
        // a half hours below zero gives 5 and 330 % 60 = 30, thus "-05:30".
        uit = SchrijfGetal(uit, static_cast<qint64>(grootte / Duur::TicksPerUur), 2);
        *uit++ = u':';
        return SchrijfGetal(uit, static_cast<qint64>(grootte / Duur::TicksPerMinuut % 60), 2);
    }

    // QString copies the characters, so the result outlives the caller's stack buffer. `einde`
    // must point into that same buffer.
    QString Tekst(const KlokBuffer& buffer, const char16_t* einde)
    {
        return QString(reinterpret_cast<const QChar*>(buffer.data()), einde - buffer.data());
    }

    // The QString counterpart of the fraction part of SchrijfKlokTijd, with the same rules for the
    // three modes.
    void VoegFractieToe(QString& doel, int fractieTicks, TijdTekst::Fractie fractie)
    {
        if (fractie == TijdTekst::Fractie::Geen)
            return;
        if (fractie == TijdTekst::Fractie::Ingekort && fractieTicks == 0)
            return;
        const qsizetype begin = doel.size();
        doel += u'.';
        VoegGetalToe(doel, fractieTicks, 7);
        if (fractie == TijdTekst::Fractie::Ingekort) {
            qsizetype einde = doel.size();
            // Stops behind the point at the latest, whose index is `begin`.
            while (einde > begin + 1 && doel[einde - 1] == u'0')
                --einde;
            doel.truncate(einde);
        }
    }

    // Only UTC leaves a mark; any other kind is written without one and cannot be told from the
    // text.
    void VoegSoortToe(QString& doel, const DatumTijd& tijd)
    {
        if (tijd.Soort() == DatumTijdSoort::Utc)
            doel += u'Z';
    }

    // Reads fields of ASCII digits and literal characters from the front of a
    // text. A field that is not there fails the whole read: the reader stays
    // failed and hands out zeros, so that a parser checks Gelukt() once at the end.
    class Lezer {
    public:
        explicit Lezer(QStringView tekst)
            : m_tekst(tekst)
        {
        }

        // Says nothing about text left over; a parser has to ask AanHetEinde() as well.
        bool Gelukt() const { return !m_mislukt; }
        bool AanHetEinde() const { return m_pos == m_tekst.size(); }
        bool StaatCijfer() const
        {
            // Compares against ASCII '0' to '9' on purpose of the arithmetic below, which
            // subtracts u'0'; digits of other scripts do not count.
            return !m_mislukt && !AanHetEinde() && m_tekst[m_pos] >= u'0' && m_tekst[m_pos] <= u'9';
        }

        // Skips spaces and tabs; true when there were any.
        bool SlaWitOver()
        {
            const qsizetype begin = m_pos;
            while (!m_mislukt && !AanHetEinde() && (m_tekst[m_pos] == u' ' || m_tekst[m_pos] == u'\t'))
                ++m_pos;
            return m_pos != begin;
        }

        // Takes the character when it stands next; never fails the read.
        bool Neem(char16_t teken)
        {
            if (m_mislukt || AanHetEinde() || m_tekst[m_pos] != teken)
                return false;
            ++m_pos;
            return true;
        }

        // The mandatory counterpart of Neem: a missing character fails the read.
        void Verwacht(char16_t teken)
        {
            if (!Neem(teken))
                m_mislukt = true;
        }

        // Exactly `cijfers` digits.
        qint64 Getal(int cijfers)
        {
            int gelezen = 0;
            // Cijfers reads greedily, so a digit too many fails too: "123" is no two-digit field.
            const qint64 waarde = Cijfers(cijfers, gelezen);
            if (gelezen != cijfers)
                m_mislukt = true;
            return waarde;
        }

        // Exactly `cijfers` digits, whatever follows them.
        qint64 GetalVanVoren(int cijfers)
        {
            qint64 waarde = 0;
            for (int i = 0; i < cijfers; ++i) {
                // Stops after the count without looking further, which lets "+0530" be read as 05
                // and then 30, where Getal would fail on the third digit.
                if (!StaatCijfer()) {
                    m_mislukt = true;
                    return 0;
                }
                waarde = waarde * 10 + (m_tekst[m_pos++].unicode() - u'0');
            }
            return waarde;
        }

        // One to `grootste` digits; more digits fail. The count read goes to `gelezen`.
        qint64 Cijfers(int grootste, int& gelezen)
        {
            gelezen = 0;
            qint64 waarde = 0;
            while (!m_mislukt && m_pos < m_tekst.size() && m_tekst[m_pos] >= u'0' && m_tekst[m_pos] <= u'9') {
                // Another digit stands here although the field is full. Failing at this point also
                // keeps the sum within the width the caller asked for.
                if (gelezen == grootste) {
                    m_mislukt = true;
                    break;
                }
                waarde = waarde * 10 + (m_tekst[m_pos].unicode() - u'0');
                ++gelezen;
                ++m_pos;
            }
            // An empty field is a failure, also when the reader had failed before.
            if (gelezen == 0)
                m_mislukt = true;
            return m_mislukt ? 0 : waarde;
        }

        // A point and one to seven digits, as ticks; 0 when no point follows.
        qint64 OptioneleFractie()
        {
            if (!Neem(u'.'))
                return 0;
            int gelezen = 0;
            qint64 ticks = Cijfers(7, gelezen);
            // Scales by the number of digits read: ".25" gives 25, then five times ten, so 2500000
            // ticks. After a failure the value is 0 and stays so.
            for (int i = gelezen; i < 7; ++i)
                ticks *= 10;
            return ticks;
        }

    private:
        // A view only: the text must outlive the reader.
        QStringView m_tekst;
        qsizetype m_pos = 0;
        // Once set it is never cleared, and the reading methods then take nothing more.
        bool m_mislukt = false;
    };

    // Reads yyyy-MM-ddTHH:mm:ss with an optional fraction and leaves whatever follows to the
    // caller, such as "Z" or an offset.
    std::optional<DatumTijd> LeesKlokTijd(Lezer& lezer)
    {
        const auto jaar = static_cast<int>(lezer.Getal(4));
        lezer.Verwacht(u'-');
        const auto maand = static_cast<int>(lezer.Getal(2));
        lezer.Verwacht(u'-');
        const auto dag = static_cast<int>(lezer.Getal(2));
        lezer.Verwacht(u'T');
        const auto uur = static_cast<int>(lezer.Getal(2));
        lezer.Verwacht(u':');
        const auto minuut = static_cast<int>(lezer.Getal(2));
        lezer.Verwacht(u':');
        const auto seconde = static_cast<int>(lezer.Getal(2));
        const qint64 fractie = lezer.OptioneleFractie();
        // The order matters: the month is checked before DagenInMaand gets it, and all fields
        // before the DatumTijd is built. Second 60 is refused.
        if (!lezer.Gelukt() || jaar < 1 || maand < 1 || maand > 12 || dag < 1
            || dag > DatumTijd::DagenInMaand(jaar, maand) || uur > 23 || minuut > 59 || seconde > 59)
            return std::nullopt;
        // The constructor takes whole seconds, so the fraction is added in ticks.
        return DatumTijd::VanTicks(DatumTijd(jaar, maand, dag, uur, minuut, seconde).Ticks() + fractie);
    }

    // +HH:MM or -HH:MM, at most 14 hours.
    std::optional<Duur> LeesAfwijking(Lezer& lezer)
    {
        int teken = 1;
        if (lezer.Neem(u'-'))
            teken = -1;
        else
            lezer.Verwacht(u'+');
        const qint64 uren = lezer.Getal(2);
        lezer.Verwacht(u':');
        const qint64 minuten = lezer.Getal(2);
        if (!lezer.Gelukt() || minuten > 59)
            return std::nullopt;
        // The sign goes to both fields: "-05:30" is -5 hours and -30 minutes. On the hours alone
        // it would come out as -04:30.
        const Duur afwijking(teken * uren, teken * minuten, 0);
        if (!Moment::IsGeldigeAfwijking(afwijking))
            return std::nullopt;
        return afwijking;
    }

    // The offset of a lenient time: +HH:MM, +HHMM or +HH (or the same with "-").
    std::optional<Duur> LeesSoepeleAfwijking(Lezer& lezer)
    {
        int teken = 1;
        if (lezer.Neem(u'-'))
            teken = -1;
        else
            lezer.Verwacht(u'+');
        // Exactly two digits, so that minutes may follow without a colon.
        const qint64 uren = lezer.GetalVanVoren(2);
        qint64 minuten = 0;
        // A colon or a digit announces minutes, and then both digits are needed: "+05", "+0530"
        // and "+05:30" read, "+053" and "+05:" fail.
        if (lezer.Neem(u':') || lezer.StaatCijfer())
            minuten = lezer.Getal(2);
        if (!lezer.Gelukt() || minuten > 59)
            return std::nullopt;
        const Duur afwijking(teken * uren, teken * minuten, 0);
        if (!Moment::IsGeldigeAfwijking(afwijking))
            return std::nullopt;
        return afwijking;
    }

} // namespace

QString TijdTekst::FormatteerKlokTijd(const DatumTijd& tijd, Fractie fractie)
{
    // Left uninitialised, since only the part up to the returned end is read.
    KlokBuffer buffer;
    return Tekst(buffer, SchrijfKlokTijd(buffer.data(), tijd, fractie));
}

// Keeps all seven decimals, even zeros, so that no tick is lost.
QString TijdTekst::FormatteerRondreis(const DatumTijd& tijd)
{
    QString tekst = FormatteerKlokTijd(tijd, Fractie::Vast);
    VoegSoortToe(tekst, tijd);
    return tekst;
}

// The offset is written straight behind the clock time in the same buffer, so a single QString is
// made.
QString TijdTekst::FormatteerRondreis(const Moment& moment)
{
    KlokBuffer buffer;
    char16_t* einde = SchrijfKlokTijd(buffer.data(), moment.KlokTijd(), Fractie::Vast);
    return Tekst(buffer, SchrijfAfwijking(einde, moment.Afwijking()));
}

// Drops trailing zeros of the fraction, yet loses no ticks: only the length differs from the
// round-trip form.
QString TijdTekst::FormatteerCompact(const DatumTijd& tijd)
{
    QString tekst = FormatteerKlokTijd(tijd, Fractie::Ingekort);
    VoegSoortToe(tekst, tijd);
    return tekst;
}

QString TijdTekst::FormatteerCompact(const Moment& moment)
{
    KlokBuffer buffer;
    char16_t* einde = SchrijfKlokTijd(buffer.data(), moment.KlokTijd(), Fractie::Ingekort);
    return Tekst(buffer, SchrijfAfwijking(einde, moment.Afwijking()));
}

QString TijdTekst::FormatteerAfwijking(Duur afwijking)
{
    KlokBuffer buffer;
    return Tekst(buffer, SchrijfAfwijking(buffer.data(), afwijking));
}

// Writes [-][days.]HH:mm:ss[.fffffff]. 26 hours give "1.02:00:00"; the day part is left out when
// zero, and the fraction has either seven digits or none.
QString TijdTekst::FormatteerDuur(Duur duur)
{
    const bool negatief = duur.Ticks() < 0;
    // Negating in unsigned arithmetic also works for the smallest qint64, which has no positive
    // counterpart.
    const quint64 grootte = negatief ? 0 - static_cast<quint64>(duur.Ticks()) : static_cast<quint64>(duur.Ticks());
    QString tekst;
    if (negatief)
        tekst += u'-';
    const quint64 dagen = grootte / Duur::TicksPerDag;
    if (dagen > 0) {
        tekst += QString::number(dagen);
        tekst += u'.';
    }
    VoegGetalToe(tekst, static_cast<qint64>(grootte / Duur::TicksPerUur % 24), 2);
    tekst += u':';
    VoegGetalToe(tekst, static_cast<qint64>(grootte / Duur::TicksPerMinuut % 60), 2);
    tekst += u':';
    VoegGetalToe(tekst, static_cast<qint64>(grootte / Duur::TicksPerSeconde % 60), 2);
    const int fractie = static_cast<int>(grootte % Duur::TicksPerSeconde);
    if (fractie != 0)
        VoegFractieToe(tekst, fractie, Fractie::Vast);
    return tekst;
}

std::optional<DatumTijd> TijdTekst::ProbeerKlokTijd(QStringView tekst)
{
    Lezer lezer(tekst);
    auto tijd = LeesKlokTijd(lezer);
    // LeesKlokTijd has already checked Gelukt(), so only leftover text is still to be refused, a
    // "Z" included.
    if (!tijd || !lezer.AanHetEinde())
        return std::nullopt;
    return tijd;
}

std::optional<DatumTijd> TijdTekst::ProbeerDatumTijd(QStringView tekst)
{
    Lezer lezer(tekst);
    auto tijd = LeesKlokTijd(lezer);
    if (!tijd)
        return std::nullopt;
    // "Z" is optional; without it the kind stays as LeesKlokTijd gave it.
    if (lezer.Neem(u'Z'))
        tijd = tijd->MetSoort(DatumTijdSoort::Utc);
    if (!lezer.AanHetEinde())
        return std::nullopt;
    return tijd;
}

std::optional<Moment> TijdTekst::ProbeerMoment(QStringView tekst)
{
    Lezer lezer(tekst);
    const auto tijd = LeesKlokTijd(lezer);
    if (!tijd)
        return std::nullopt;
    // Unlike in ProbeerDatumTijd, a "Z" or an offset is required, since a clock time alone fixes
    // no moment.
    const auto afwijking = lezer.Neem(u'Z') ? std::optional<Duur>(Duur()) : LeesAfwijking(lezer);
    if (!afwijking || !lezer.AanHetEinde())
        return std::nullopt;
    // UTC is the clock time minus the offset: 01:00 at +02:00 is 23:00 the day before. A valid
    // clock time near either end of the range can thus lie outside it in UTC.
    const qint64 utc = tijd->Ticks() - afwijking->Ticks();
    if (utc < DatumTijd::KleinsteTicks || utc > DatumTijd::GrootsteTicks)
        return std::nullopt;
    return Moment(*tijd, *afwijking);
}

std::optional<Duur> TijdTekst::ProbeerDuur(QStringView tekst)
{
    Lezer lezer(tekst);
    const bool negatief = lezer.Neem(u'-');
    // The first number is the day count when a point follows it, else the hours.
    int gelezen = 0;
    const qint64 eerste = lezer.Cijfers(8, gelezen);
    qint64 dagen = 0;
    qint64 uren = eerste;
    // "1.02:03:04" is one day and two hours; "12:30:00" has no point, so 12 is the hours.
    if (lezer.Neem(u'.')) {
        dagen = eerste;
        uren = lezer.Getal(2);
    } else if (gelezen != 2) {
        return std::nullopt;
    }
    lezer.Verwacht(u':');
    const qint64 minuten = lezer.Getal(2);
    lezer.Verwacht(u':');
    const qint64 seconden = lezer.Getal(2);
    const qint64 fractie = lezer.OptioneleFractie();
    // The limit on days comes before the multiplication below, which therefore cannot wrap.
    if (!lezer.Gelukt() || !lezer.AanHetEinde() || dagen > GrootsteDagen || uren > 23 || minuten > 59
        || seconden > 59)
        return std::nullopt;
    // The magnitude is summed unsigned, so that the most negative duration, whose
    // magnitude is one tick above the largest positive one, still reads.
    const quint64 grootte = static_cast<quint64>(dagen) * Duur::TicksPerDag
        + static_cast<quint64>(uren) * Duur::TicksPerUur + static_cast<quint64>(minuten) * Duur::TicksPerMinuut
        + static_cast<quint64>(seconden) * Duur::TicksPerSeconde + static_cast<quint64>(fractie);
    // A negative duration may be one tick larger in magnitude, as the qint64 range reaches one
    // further below zero.
    const quint64 grens = static_cast<quint64>(std::numeric_limits<qint64>::max()) + (negatief ? 1 : 0);
    if (grootte > grens)
        return std::nullopt;
    return Duur(negatief ? static_cast<qint64>(0 - grootte) : static_cast<qint64>(grootte));
}

std::optional<Duur> TijdTekst::ProbeerTijdAfwijking(QStringView tekst)
{
    Lezer lezer(tekst);
    const bool negatief = lezer.Neem(u'-');
    // The sign is mandatory, unlike in ProbeerDuur, where a missing one means positive.
    if (!negatief)
        lezer.Verwacht(u'+');
    const qint64 uren = lezer.Getal(2);
    lezer.Verwacht(u':');
    const qint64 minuten = lezer.Getal(2);
    qint64 seconden = 0;
    // Seconds are optional, but a colon after the minutes promises them.
    if (lezer.Neem(u':'))
        seconden = lezer.Getal(2);
    if (!lezer.Gelukt() || !lezer.AanHetEinde() || minuten > 59 || seconden > 59)
        return std::nullopt;
    const Duur grootte(uren, minuten, seconden);
    // Tested on the magnitude, so the bound is the same on both sides of zero.
    if (grootte.Ticks() > GrootsteTijdAfwijkingTicks)
        return std::nullopt;
    return negatief ? -grootte : grootte;
}

// Accepts one-digit months, days and hours, a blank instead of "T", and missing seconds, time or
// offset. "2024-3-5 7:08 +0100" reads as 07:08 at one hour ahead, so 06:08 UTC.
std::optional<Moment> TijdTekst::ProbeerMomentSoepel(QStringView tekst)
{
    Lezer lezer(tekst);
    lezer.SlaWitOver();
    int gelezen = 0;
    const auto jaar = static_cast<int>(lezer.Getal(4));
    lezer.Verwacht(u'-');
    const auto maand = static_cast<int>(lezer.Cijfers(2, gelezen));
    lezer.Verwacht(u'-');
    const auto dag = static_cast<int>(lezer.Cijfers(2, gelezen));
    int uur = 0;
    int minuut = 0;
    int seconde = 0;
    qint64 fractie = 0;
    const bool metT = lezer.Neem(u'T');
    // White space may precede a time, an offset or the end, so only a digit after it starts a
    // time. After "T" a time is required.
    const bool metWit = !metT && lezer.SlaWitOver();
    if (metT || (metWit && lezer.StaatCijfer())) {
        uur = static_cast<int>(lezer.Cijfers(2, gelezen));
        lezer.Verwacht(u':');
        minuut = static_cast<int>(lezer.Getal(2));
        if (lezer.Neem(u':')) {
            seconde = static_cast<int>(lezer.Getal(2));
            fractie = lezer.OptioneleFractie();
        }
    }
    lezer.SlaWitOver();
    // Without an offset the time counts as UTC, and a bare date as midnight UTC.
    std::optional<Duur> afwijking = Duur();
    if (!lezer.Neem(u'Z') && !lezer.AanHetEinde())
        afwijking = LeesSoepeleAfwijking(lezer);
    lezer.SlaWitOver();
    // Fields were collected without checks up to here; a failed reader or offset must be caught
    // before the DatumTijd is built from them.
    if (!afwijking || !lezer.Gelukt() || !lezer.AanHetEinde() || jaar < 1 || maand < 1 || maand > 12 || dag < 1
        || dag > DatumTijd::DagenInMaand(jaar, maand) || uur > 23 || minuut > 59 || seconde > 59)
        return std::nullopt;
    const qint64 klok = DatumTijd(jaar, maand, dag, uur, minuut, seconde).Ticks() + fractie;
    // The same range check as in ProbeerMoment, on the UTC side.
    const qint64 utc = klok - afwijking->Ticks();
    if (utc < DatumTijd::KleinsteTicks || utc > DatumTijd::GrootsteTicks)
        return std::nullopt;
    return Moment(DatumTijd::VanTicks(klok), *afwijking);
}

// Converts to UTC rather than dropping the offset: "2024-03-05 01:00+02:00" gives 23:00 on 4
// March.
std::optional<DatumTijd> TijdTekst::ProbeerUtcSoepel(QStringView tekst)
{
    const auto moment = ProbeerMomentSoepel(tekst);
    if (!moment)
        return std::nullopt;
    return moment->UtcTijd().MetSoort(DatumTijdSoort::Utc);
}

} // namespace Kern
