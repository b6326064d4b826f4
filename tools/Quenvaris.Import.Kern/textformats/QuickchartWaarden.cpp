/*
 * Turns the text columns of a Quick*Chart line into a month, a date, a time of day, a coordinate
 * and a UTC offset, and answers two questions about the zone abbreviation. The parsers keep no
 * state and return nullopt for text they refuse, so the caller decides what a bad column means.
 * Numbers go through GetalTekst and are checked against a range before they are used.
 */
#include "textformats/QuickchartWaarden.h"

#include "basis/GetalTekst.h"
#include "basis/TekstWit.h"
#include "textformats/KalenderDatum.h"

#include <QList>

#include <array>

namespace Kern {

namespace {

// Checks the range on the 64-bit value first. With the small limits used here, the cast to int
// cannot lose anything.
std::optional<int> Geheel(QStringView tekst, qint64 kleinste, qint64 grootste)
{
    const auto getal = GetalTekst::ProbeerGeheel(tekst);
    if (!getal || *getal < kleinste || *getal > grootste)
        return std::nullopt;
    return static_cast<int>(*getal);
}

// An empty part counts as 0.
std::optional<int> MinutenOfSeconden(QStringView tekst)
{
    if (TekstWit::Bijsnijden(tekst).isEmpty())
        return 0;
    return Geheel(tekst, 0, 59);
}

} // namespace

// Looks at the first three letters only, in any case, so "MAR" and "March" both give 3. Leading
// spaces are not removed and make the match fail.
std::optional<int> QuickchartWaarden::ProbeerMaand(QStringView tekst)
{
    static constexpr std::array<const char16_t*, 12> namen = {u"jan", u"feb", u"mar", u"apr", u"may", u"jun",
                                                              u"jul", u"aug", u"sep", u"oct", u"nov", u"dec"};
    if (tekst.size() < 3)
        return std::nullopt;
    const QStringView begin = tekst.first(3);
    for (int i = 0; i < 12; ++i) {
        if (begin.compare(QStringView(namen[i]), Qt::CaseInsensitive) == 0)
            return i + 1;
    }
    return std::nullopt;
}

std::optional<DatumTijd> QuickchartWaarden::ProbeerDatum(int dag, int maand, int jaar)
{
    // The order turns round here: day, month, year come in, and year, month, day go on.
    return KalenderDatum::Probeer(jaar, maand, dag);
}

// Returns the time since midnight. "02:30:00 PM" gives 2 + 12 = 14 hours, or 52200 seconds.
// Missing minutes and seconds count as 0, so "2 pm" works too.
std::optional<Duur> QuickchartWaarden::ProbeerTijd(QStringView tekst)
{
    tekst = TekstWit::Bijsnijden(tekst);
    bool am = false;
    bool pm = false;
    if (tekst.size() >= 2) {
        const QStringView staart = tekst.last(2);
        am = staart.compare(u"am", Qt::CaseInsensitive) == 0;
        pm = staart.compare(u"pm", Qt::CaseInsensitive) == 0;
        if (am || pm)
            tekst = TekstWit::Bijsnijden(tekst.chopped(2));
    }
    const auto delen = tekst.split(u':');
    if (delen.size() > 3)
        return std::nullopt;
    const auto uren = GetalTekst::ProbeerGeheel(delen[0]);
    if (!uren || *uren < -1000 || *uren > 1000)
        return std::nullopt;
    qint64 uur = *uren;
    // 12 AM is midnight and becomes 0. 12 PM already is 12, so only lower hours get 12 added.
    if (am && uur == 12)
        uur = 0;
    else if (pm && uur < 12)
        uur += 12;
    if (uur < 0 || uur > 24)
        return std::nullopt;
    int minuut = 0;
    int seconde = 0;
    if (delen.size() > 1) {
        const auto m = Geheel(delen[1], 0, 59);
        if (!m)
            return std::nullopt;
        minuut = *m;
    }
    if (delen.size() > 2) {
        const auto s = Geheel(delen[2], 0, 59);
        if (!s)
            return std::nullopt;
        seconde = *s;
    }
    return Duur::VanSeconden(uur * 3600 + minuut * 60 + seconde);
}

// The letter divides degrees from minutes and carries the sign: "52N22'03" is 52 + 22/60 + 3/3600.
// The text is put in capitals first, so both letters must be passed as capitals.
std::optional<double> QuickchartWaarden::ProbeerCoordinaat(QStringView tekst, QChar positief, QChar negatief,
                                                           double grens)
{
    const QString hoofdletters = tekst.toString().toUpper();
    qsizetype letter = -1;
    for (qsizetype i = 0; i < hoofdletters.size(); ++i) {
        if (hoofdletters[i] == positief || hoofdletters[i] == negatief) {
            letter = i;
            break;
        }
    }
    // Refuses text without a letter and also text that starts with one, as there would be no
    // degrees.
    if (letter <= 0)
        return std::nullopt;
    const auto graden = GetalTekst::ProbeerGeheel(QStringView(hoofdletters).first(letter));
    if (!graden || *graden < 0 || *graden > 1000)
        return std::nullopt;
    QString rest = hoofdletters.mid(letter + 1);
    // Makes an apostrophe and a colon equal as separators.
    rest.replace(u'\'', u':');
    const auto delen = QStringView(rest).split(u':');
    const auto minuten = MinutenOfSeconden(delen[0]);
    const auto seconden = delen.size() > 1 ? MinutenOfSeconden(delen[1]) : std::optional<int>(0);
    if (!minuten || !seconden)
        return std::nullopt;
    const double waarde = static_cast<double>(*graden) + *minuten / 60.0 + *seconden / 3600.0;
    // Compares the size before the sign is applied, so one limit serves both directions. The limit
    // itself is allowed.
    if (waarde > grens)
        return std::nullopt;
    return hoofdletters[letter] == negatief ? -waarde : waarde;
}

// A minus sign means east: "-01:00" gives plus 60 minutes and "+05:00" minus 300. Without a sign
// the value counts as west.
std::optional<Duur> QuickchartWaarden::ProbeerAfwijking(QStringView tekst)
{
    tekst = TekstWit::Bijsnijden(tekst);
    bool oost = false;
    if (!tekst.isEmpty() && (tekst.front() == u'+' || tekst.front() == u'-')) {
        oost = tekst.front() == u'-';
        tekst = tekst.sliced(1);
    }
    const auto delen = tekst.split(u':');
    // One sign has been taken off already. A second one, as in "+-5", is refused here.
    if (delen.size() > 2 || (!delen[0].isEmpty() && (delen[0].front() == u'+' || delen[0].front() == u'-')))
        return std::nullopt;
    const auto uren = Geheel(delen[0], 0, 14);
    const auto minuten = delen.size() > 1 ? Geheel(delen[1], 0, 59) : std::optional<int>(0);
    if (!uren || !minuten)
        return std::nullopt;
    const Duur afwijking = Duur::VanMinuten(qint64{*uren} * 60 + *minuten);
    // The column counts hours west of Greenwich; an offset counts them east.
    return oost ? afwijking : -afwijking;
}

// LAT is treated the same as LMT, in capitals or small letters.
bool QuickchartWaarden::IsGemiddeldePlaatselijkeTijd(QStringView zone)
{
    zone = TekstWit::Bijsnijden(zone);
    return zone.compare(u"LMT", Qt::CaseInsensitive) == 0 || zone.compare(u"LAT", Qt::CaseInsensitive) == 0;
}

// Only the second letter decides, and it must be a capital: "EDT" counts as daylight saving, "CET"
// does not.
bool QuickchartWaarden::DuidtOpZomertijd(QStringView zone)
{
    zone = TekstWit::Bijsnijden(zone);
    return zone.size() >= 2 && (zone[1] == u'D' || zone[1] == u'W');
}

} // namespace Kern
