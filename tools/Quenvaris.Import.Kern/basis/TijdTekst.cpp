#include "basis/TijdTekst.h"

#include <limits>

namespace Kern {

namespace {

    // The most whole days a duration holds.
    constexpr qint64 GrootsteDagen = std::numeric_limits<qint64>::max() / Duur::TicksPerDag;

    void VoegGetalToe(QString& doel, qint64 waarde, int cijfers)
    {
        doel += QString::number(waarde).rightJustified(cijfers, u'0');
    }

    void VoegFractieToe(QString& doel, int fractieTicks, TijdTekst::Fractie fractie)
    {
        if (fractie == TijdTekst::Fractie::Geen)
            return;
        if (fractie == TijdTekst::Fractie::Ingekort && fractieTicks == 0)
            return;
        QString cijfers = QString::number(fractieTicks).rightJustified(7, u'0');
        if (fractie == TijdTekst::Fractie::Ingekort) {
            while (cijfers.endsWith(u'0'))
                cijfers.chop(1);
        }
        doel += u'.';
        doel += cijfers;
    }

    void VoegSoortToe(QString& doel, const DatumTijd& tijd)
    {
        if (tijd.Soort() == DatumTijdSoort::Utc)
            doel += u'Z';
    }

    // Reads fixed-width fields of ASCII digits and literal characters from the
    // front of a text.
    class Lezer {
    public:
        explicit Lezer(QStringView tekst)
            : m_tekst(tekst)
        {
        }

        bool AanHetEinde() const { return m_pos == m_tekst.size(); }
        bool VolgtTeken(char16_t teken) const { return !AanHetEinde() && m_tekst[m_pos] == teken; }

        bool Teken(char16_t teken)
        {
            if (!VolgtTeken(teken))
                return false;
            ++m_pos;
            return true;
        }

        // Exactly `cijfers` digits.
        std::optional<qint64> Getal(int cijfers)
        {
            if (m_tekst.size() - m_pos < cijfers)
                return std::nullopt;
            qint64 waarde = 0;
            for (int i = 0; i < cijfers; ++i) {
                const char16_t c = m_tekst[m_pos + i].unicode();
                if (c < u'0' || c > u'9')
                    return std::nullopt;
                waarde = waarde * 10 + (c - u'0');
            }
            m_pos += cijfers;
            return waarde;
        }

        // One to `grootste` digits, as many as stand there; the count read goes to `gelezen`.
        std::optional<qint64> Getal(int grootste, int& gelezen)
        {
            gelezen = 0;
            qint64 waarde = 0;
            while (m_pos < m_tekst.size() && m_tekst[m_pos] >= u'0' && m_tekst[m_pos] <= u'9') {
                if (gelezen == grootste)
                    return std::nullopt;
                waarde = waarde * 10 + (m_tekst[m_pos].unicode() - u'0');
                ++gelezen;
                ++m_pos;
            }
            if (gelezen == 0)
                return std::nullopt;
            return waarde;
        }

        // A fraction after the point: one to seven digits, as ticks.
        std::optional<qint64> FractieTicks()
        {
            int gelezen = 0;
            auto waarde = Getal(7, gelezen);
            if (!waarde)
                return std::nullopt;
            for (int i = gelezen; i < 7; ++i)
                *waarde *= 10;
            return waarde;
        }

    private:
        QStringView m_tekst;
        qsizetype m_pos = 0;
    };

    std::optional<DatumTijd> LeesKlokTijd(Lezer& lezer)
    {
        const auto jaar = lezer.Getal(4);
        if (!jaar || !lezer.Teken(u'-'))
            return std::nullopt;
        const auto maand = lezer.Getal(2);
        if (!maand || !lezer.Teken(u'-'))
            return std::nullopt;
        const auto dag = lezer.Getal(2);
        if (!dag || !lezer.Teken(u'T'))
            return std::nullopt;
        const auto uur = lezer.Getal(2);
        if (!uur || !lezer.Teken(u':'))
            return std::nullopt;
        const auto minuut = lezer.Getal(2);
        if (!minuut || !lezer.Teken(u':'))
            return std::nullopt;
        const auto seconde = lezer.Getal(2);
        if (!seconde)
            return std::nullopt;
        qint64 fractie = 0;
        if (lezer.Teken(u'.')) {
            const auto ticks = lezer.FractieTicks();
            if (!ticks)
                return std::nullopt;
            fractie = *ticks;
        }
        const int j = static_cast<int>(*jaar);
        const int m = static_cast<int>(*maand);
        if (j < 1 || m < 1 || m > 12 || *dag < 1 || *dag > DatumTijd::DagenInMaand(j, m) || *uur > 23
            || *minuut > 59 || *seconde > 59)
            return std::nullopt;
        const DatumTijd heel(j, m, static_cast<int>(*dag), static_cast<int>(*uur), static_cast<int>(*minuut),
                             static_cast<int>(*seconde));
        return DatumTijd::VanTicks(heel.Ticks() + fractie);
    }

    // +HH:MM or -HH:MM, at most 14 hours.
    std::optional<Duur> LeesAfwijking(Lezer& lezer)
    {
        int teken = 0;
        if (lezer.Teken(u'+'))
            teken = 1;
        else if (lezer.Teken(u'-'))
            teken = -1;
        else
            return std::nullopt;
        const auto uren = lezer.Getal(2);
        if (!uren || !lezer.Teken(u':'))
            return std::nullopt;
        const auto minuten = lezer.Getal(2);
        if (!minuten || *minuten > 59)
            return std::nullopt;
        const Duur afwijking(teken * *uren, teken * *minuten, 0);
        if (!Moment::IsGeldigeAfwijking(afwijking))
            return std::nullopt;
        return afwijking;
    }

} // namespace

QString TijdTekst::FormatteerKlokTijd(const DatumTijd& tijd, Fractie fractie)
{
    QString tekst;
    tekst.reserve(28);
    VoegGetalToe(tekst, tijd.Jaar(), 4);
    tekst += u'-';
    VoegGetalToe(tekst, tijd.Maand(), 2);
    tekst += u'-';
    VoegGetalToe(tekst, tijd.Dag(), 2);
    tekst += u'T';
    VoegGetalToe(tekst, tijd.Uur(), 2);
    tekst += u':';
    VoegGetalToe(tekst, tijd.Minuut(), 2);
    tekst += u':';
    VoegGetalToe(tekst, tijd.Seconde(), 2);
    VoegFractieToe(tekst, tijd.FractieTicks(), fractie);
    return tekst;
}

QString TijdTekst::FormatteerRondreis(const DatumTijd& tijd)
{
    QString tekst = FormatteerKlokTijd(tijd, Fractie::Vast);
    VoegSoortToe(tekst, tijd);
    return tekst;
}

QString TijdTekst::FormatteerRondreis(const Moment& moment)
{
    return FormatteerKlokTijd(moment.KlokTijd(), Fractie::Vast) + FormatteerAfwijking(moment.Afwijking());
}

QString TijdTekst::FormatteerCompact(const DatumTijd& tijd)
{
    QString tekst = FormatteerKlokTijd(tijd, Fractie::Ingekort);
    VoegSoortToe(tekst, tijd);
    return tekst;
}

QString TijdTekst::FormatteerCompact(const Moment& moment)
{
    return FormatteerKlokTijd(moment.KlokTijd(), Fractie::Ingekort) + FormatteerAfwijking(moment.Afwijking());
}

QString TijdTekst::FormatteerAfwijking(Duur afwijking)
{
    QString tekst(afwijking.Ticks() < 0 ? u'-' : u'+');
    // Work on the magnitude in ticks: the most negative duration has no positive twin.
    const quint64 grootte = afwijking.Ticks() < 0 ? 0 - static_cast<quint64>(afwijking.Ticks())
                                                  : static_cast<quint64>(afwijking.Ticks());
    VoegGetalToe(tekst, static_cast<qint64>(grootte / Duur::TicksPerUur), 2);
    tekst += u':';
    VoegGetalToe(tekst, static_cast<qint64>(grootte / Duur::TicksPerMinuut % 60), 2);
    return tekst;
}

QString TijdTekst::FormatteerDuur(Duur duur)
{
    const bool negatief = duur.Ticks() < 0;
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
    if (lezer.Teken(u'Z'))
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
    std::optional<Duur> afwijking;
    if (lezer.Teken(u'Z'))
        afwijking = Duur();
    else
        afwijking = LeesAfwijking(lezer);
    if (!afwijking || !lezer.AanHetEinde())
        return std::nullopt;
    const qint64 utc = tijd->Ticks() - afwijking->Ticks();
    if (utc < DatumTijd::KleinsteTicks || utc > DatumTijd::GrootsteTicks)
        return std::nullopt;
    return Moment(*tijd, *afwijking);
}

std::optional<Duur> TijdTekst::ProbeerDuur(QStringView tekst)
{
    Lezer lezer(tekst);
    const bool negatief = lezer.Teken(u'-');
    // The first number is the day count when a point follows it, else the hours.
    int gelezen = 0;
    const auto eerste = lezer.Getal(8, gelezen);
    if (!eerste)
        return std::nullopt;
    qint64 dagen = 0;
    qint64 uren = *eerste;
    if (lezer.Teken(u'.')) {
        dagen = *eerste;
        const auto u = lezer.Getal(2);
        if (!u)
            return std::nullopt;
        uren = *u;
    } else if (gelezen != 2) {
        return std::nullopt;
    }
    if (!lezer.Teken(u':'))
        return std::nullopt;
    const auto minuten = lezer.Getal(2);
    if (!minuten || !lezer.Teken(u':'))
        return std::nullopt;
    const auto seconden = lezer.Getal(2);
    if (!seconden)
        return std::nullopt;
    qint64 fractie = 0;
    if (lezer.Teken(u'.')) {
        const auto ticks = lezer.FractieTicks();
        if (!ticks)
            return std::nullopt;
        fractie = *ticks;
    }
    if (!lezer.AanHetEinde() || dagen > GrootsteDagen || uren > 23 || *minuten > 59 || *seconden > 59)
        return std::nullopt;
    // The magnitude is summed unsigned, so that the most negative duration, whose
    // magnitude is one tick above the largest positive one, still reads.
    const quint64 grootte = static_cast<quint64>(dagen) * Duur::TicksPerDag
        + static_cast<quint64>(uren) * Duur::TicksPerUur + static_cast<quint64>(*minuten) * Duur::TicksPerMinuut
        + static_cast<quint64>(*seconden) * Duur::TicksPerSeconde + static_cast<quint64>(fractie);
    const quint64 grens = static_cast<quint64>(std::numeric_limits<qint64>::max()) + (negatief ? 1 : 0);
    if (grootte > grens)
        return std::nullopt;
    return Duur(negatief ? static_cast<qint64>(0 - grootte) : static_cast<qint64>(grootte));
}

} // namespace Kern
