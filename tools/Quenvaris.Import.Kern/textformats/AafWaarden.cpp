/*
 * Turns AAF text fields for dates, times, coordinates, zone offsets and daylight flags into typed
 * values, with an empty optional for text that does not read. The numeric forms are cut into views
 * on the caller's text, and their whole numbers pass through one range-checked conversion.
 * Afwijking sits on top: it joins the zone offset with the daylight flag, or takes the longitude
 * instead when the flag means local mean time. The functions keep no state, so they can be called
 * in any order.
 */
#include "textformats/AafWaarden.h"

#include "basis/GetalTekst.h"
#include "basis/TekstWit.h"
#include "exchange/ZodxTijdHelper.h"
#include "textformats/KalenderDatum.h"

#include <QList>
#include <QString>

#include <array>
#include <limits>

namespace Kern {

namespace {

// Both bounds are inclusive. The comparison runs on the parsed number before the cast, so with
// bounds inside the range of int the cast cannot cut anything off.
std::optional<int> Geheel(QStringView tekst, qint64 kleinste, qint64 grootste)
{
    const auto getal = GetalTekst::ProbeerGeheel(tekst);
    if (!getal || *getal < kleinste || *getal > grootste)
        return std::nullopt;
    return static_cast<int>(*getal);
}

// The parts of the text between separators, in place; the count may exceed N,
// and then the parts past N are not kept. An empty text is one empty part.
template <std::size_t N, class IsScheiding>
std::size_t DelenWaar(QStringView tekst, IsScheiding isScheiding, std::array<QStringView, N>& delen)
{
    std::size_t aantal = 0;
    qsizetype begin = 0;
    // The loop runs one step past the end, so the last part is closed like the others: "5:30"
    // gives "5" and "30", "5:" gives "5" and an empty part. The i < size test must stay first, as
    // it keeps tekst[i] from being read at that extra step.
    for (qsizetype i = 0; i <= tekst.size(); ++i) {
        if (i < tekst.size() && !isScheiding(tekst[i]))
            continue;
        if (aantal < N)
            delen[aantal] = tekst.sliced(begin, i - begin);
        // Counted even when the part was not stored, so a caller can tell "5:30:15" from a
        // two-part text by a count above N.
        ++aantal;
        begin = i + 1;
    }
    return aantal;
}

template <std::size_t N>
std::size_t Delen(QStringView tekst, QChar scheiding, std::array<QStringView, N>& delen)
{
    return DelenWaar(tekst, [scheiding](QChar teken) { return teken == scheiding; }, delen);
}

// The first place of a letter given in lower case, in either case; -1 if none.
qsizetype ZoekLetter(QStringView tekst, QChar eerste, QChar tweede)
{
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar klein = tekst[i].toLower();
        if (klein == eerste || klein == tweede)
            return i;
    }
    return -1;
}

// Looks past leading white space, so " -5" counts as signed too. The offset readers refuse a sign
// because the direction letter alone gives the side; a range check from 0 would not catch "-0",
// which equals 0.
bool BegintMetTeken(QStringView tekst)
{
    const QStringView kern = TekstWit::Bijsnijden(tekst);
    return !kern.isEmpty() && (kern.front() == u'+' || kern.front() == u'-');
}

bool HeeftWit(QStringView tekst)
{
    for (QChar teken : tekst) {
        if (TekstWit::IsWit(teken))
            return true;
    }
    return false;
}

// Minutes and optionally ":" seconds after a letter; nothing at all is 0:00.
std::optional<qint64> MinutenEnSeconden(QStringView tekst)
{
    // Needed before the split: an empty text would come back as one empty part, which is not a
    // number, and "52n" or "5h" would then fail.
    if (tekst.isEmpty())
        return 0;
    std::array<QStringView, 2> delen;
    const std::size_t aantal = Delen(tekst, u':', delen);
    if (aantal > 2)
        return std::nullopt;
    const auto minuten = Geheel(delen[0], 0, 59);
    // Seconds left out count as 0, but seconds begun with ":" must be a number. "22:30" gives 22 *
    // 60 + 30 = 1350.
    const auto seconden = aantal > 1 ? Geheel(delen[1], 0, 59) : std::optional<int>(0);
    if (!minuten || !seconden)
        return std::nullopt;
    return qint64{*minuten} * 60 + *seconden;
}

// The offset forms without "h"; letters in either case.
std::optional<Duur> OffsetZonderH(QStringView tekst)
{
    // Other programs write the hours, optionally ":" minutes, and the direction
    // letter last (5:30E, 0W); without the letter a bare number tells no side.
    const QChar laatste = tekst.isEmpty() ? QChar() : tekst.back().toLower();
    if (laatste != u'e' && laatste != u'w')
        return std::nullopt;
    const bool west = laatste == u'w';
    const QStringView getal = tekst.first(tekst.size() - 1);
    if (BegintMetTeken(getal))
        return std::nullopt;
    std::array<QStringView, 2> delen;
    const std::size_t aantal = Delen(getal, u':', delen);
    if (aantal > 2)
        return std::nullopt;
    // The bounds apply to each part by itself, so 14:59 is the largest offset. "5:30W" gives 5 *
    // 60 + 30 = 330 minutes, negated for west.
    const auto uren = Geheel(delen[0], 0, 14);
    const auto minuten = aantal > 1 ? Geheel(delen[1], 0, 59) : std::optional<int>(0);
    if (!uren || !minuten)
        return std::nullopt;
    const Duur offset = Duur::VanMinuten(qint64{*uren} * 60 + *minuten);
    return west ? -offset : offset;
}

} // namespace

std::optional<DatumTijd> AafWaarden::ProbeerDatum(QStringView tekst)
{
    std::array<QStringView, 3> delen;
    if (Delen(tekst, u'.', delen) != 3)
        return std::nullopt;
    QStringView jaarTekst = delen[2];
    // Three states: empty means no calendar letter, so KalenderDatum::Probeer picks the calendar
    // from the date itself; true forces Julian and false Gregorian.
    std::optional<bool> juliaans;
    if (!jaarTekst.isEmpty()) {
        const QChar letter = jaarTekst.back().toLower();
        if (letter == u'j' || letter == u'g') {
            juliaans = letter == u'j';
            jaarTekst.chop(1);
        }
    }
    // Checked after the calendar letter is cut off, so "1990 j" is refused as well. Day and month
    // have no such check: "1. 2.1990" reads, "1.2. 1990" does not.
    if (HeeftWit(jaarTekst))
        return std::nullopt;
    // The bounds here only make sure the values fit an int. Whether the day, month and year form a
    // real date is left to KalenderDatum.
    const auto dag = Geheel(delen[0], std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    const auto maand = Geheel(delen[1], std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    const auto jaar = Geheel(jaarTekst, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!dag || !maand || !jaar)
        return std::nullopt;
    if (!juliaans)
        return KalenderDatum::Probeer(*jaar, *maand, *dag);
    return *juliaans ? KalenderDatum::ProbeerJuliaans(*jaar, *maand, *dag)
                     : KalenderDatum::ProbeerGregoriaans(*jaar, *maand, *dag);
}

bool AafWaarden::IsVoorDeKalenderhervorming(int jaar, int maand, int dag) noexcept
{
    return KalenderDatum::IsVoorDeKalenderhervorming(jaar, maand, dag);
}

std::optional<Duur> AafWaarden::ProbeerTijd(QStringView tekst)
{
    // "h" stands for ":" (14h30, 14h); one separator at the end is dropped.
    const auto isScheiding = [](QChar teken) { return teken == u':' || teken == u'h'; };
    QStringView kern = tekst;
    // At most one separator goes, so "14h" becomes "14", while "14::" still has an empty minutes
    // part and gives none. An empty text stays empty and fails on the hours.
    if (!kern.isEmpty() && isScheiding(kern.back()))
        kern.chop(1);
    std::array<QStringView, 3> delen;
    const std::size_t aantal = DelenWaar(kern, isScheiding, delen);
    if (aantal > 3)
        return std::nullopt;
    const auto uren = Geheel(delen[0], 0, 24);
    const auto minuten = aantal > 1 ? Geheel(delen[1], 0, 59) : std::optional<int>(0);
    const auto seconden = aantal > 2 ? Geheel(delen[2], 0, 59) : std::optional<int>(0);
    if (!uren || !minuten || !seconden)
        return std::nullopt;
    return Duur::VanSeconden(qint64{*uren} * 3600 + *minuten * 60 + *seconden);
}

std::optional<double> AafWaarden::ProbeerCoordinaat(QStringView tekst, QChar positief, QChar negatief, double grens)
{
    positief = positief.toLower();
    negatief = negatief.toLower();
    // The place of the letter splits the text: degrees before it, minutes and seconds after it.
    // Without a letter the sign is unknown, which matters for every value but zero.
    const qsizetype letter = ZoekLetter(tekst, positief, negatief);
    if (letter < 0) {
        // Only a plain zero may go without a letter (0, 0:00).
        QString zonder = tekst.toString().toLower();
        zonder.remove(u':');
        const auto getal = GetalTekst::ProbeerDecimaal(zonder);
        return getal && *getal == 0 ? std::optional<double>(0.0) : std::nullopt;
    }
    // The upper bound is only a wide first limit; the check against grens below decides.
    const auto graden = Geheel(tekst.first(letter), 0, 100000);
    const auto rest = MinutenEnSeconden(tekst.sliced(letter + 1));
    if (!graden || !rest)
        return std::nullopt;
    // For "52n22:30" the rest is 1350 seconds, so 52 + 1350 / 3600 = 52.375. The limit is tested
    // on this sum before the sign is set: it holds alike for both directions, and 90n passes a
    // limit of 90 where 90n01 does not.
    const double waarde = *graden + static_cast<double>(*rest) / 3600.0;
    if (waarde > grens)
        return std::nullopt;
    return tekst[letter].toLower() == negatief ? -waarde : waarde;
}

std::optional<Duur> AafWaarden::ProbeerOffset(QStringView tekst)
{
    // An "h" anywhere settles the form: once one is found, a failure gives none and the form
    // without "h" is not tried.
    const qsizetype h = ZoekLetter(tekst, u'h', u'h');
    if (h < 0)
        return OffsetZonderH(tekst);
    const QStringView urenTekst = tekst.first(h);
    if (BegintMetTeken(urenTekst))
        return std::nullopt;
    const auto uren = Geheel(urenTekst, 0, 14);
    QStringView rest = tekst.sliced(h + 1);
    // East is the default, so "5h" is +5 hours. For "5hw30" the "w" is cut off and "30" gives 1800
    // seconds: -(18000 + 1800) = -19800, or 5:30 west.
    bool west = false;
    const QChar richting = rest.isEmpty() ? QChar() : rest.front().toLower();
    if (richting == u'e' || richting == u'w') {
        west = richting == u'w';
        rest = rest.sliced(1);
    }
    const auto minutenEnSeconden = MinutenEnSeconden(rest);
    if (!uren || !minutenEnSeconden)
        return std::nullopt;
    const Duur offset = Duur::VanSeconden(qint64{*uren} * 3600 + *minutenEnSeconden);
    return west ? -offset : offset;
}

// Compares the whole field without trimming, so an empty or padded flag gives none. That differs
// from "0", which gives a zero duration. The "h" here is a value of its own, not the hour mark of
// times and offsets.
std::optional<Duur> AafWaarden::ProbeerZomertijd(QStringView zomertijd)
{
    if (zomertijd == u"0")
        return Duur();
    if (zomertijd == u"1" || zomertijd == u"w" || zomertijd == u"W")
        return Duur::VanUren(1);
    // "D": double summer time.
    if (zomertijd == u"2" || zomertijd == u"d" || zomertijd == u"D")
        return Duur::VanUren(2);
    if (zomertijd == u"h" || zomertijd == u"H")
        return Duur::VanMinuten(30);
    return std::nullopt;
}

bool AafWaarden::IsGemiddeldePlaatselijkeTijd(QStringView zomertijd) noexcept
{
    return zomertijd == u"L" || zomertijd == u"l";
}

std::optional<Duur> AafWaarden::Afwijking(QStringView zone, QStringView zomertijd, std::optional<double> lengtegraad)
{
    // Must come before ProbeerZomertijd, which gives none for "L". In this branch the zone text is
    // not read at all, so a bad zone does no harm; a longitude is required instead.
    if (IsGemiddeldePlaatselijkeTijd(zomertijd)) {
        if (!lengtegraad)
            return std::nullopt;
        return ZodxTijdHelper::LmtAfwijking(*lengtegraad);
    }
    const auto offset = ProbeerOffset(zone);
    // A flag not known gives no offset rather than the zone's alone, which
    // would be off by the daylight hours without a word.
    const auto zomer = ProbeerZomertijd(zomertijd);
    if (!offset || !zomer)
        return std::nullopt;
    return *offset + *zomer;
}

} // namespace Kern
