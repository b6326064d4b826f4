/*
 * Checks, reads, compares and writes the time texts of a chart. The form checks walk the
 * characters and accept the same texts as the regular expressions, so a change to one side has to
 * be made to the other. Parsing goes through TijdTekst and adds the calendar and range rules that
 * the form alone does not cover. Comparisons are made in ticks and tolerate less than one second.
 * Years that a date-time cannot hold are first moved by whole calendar cycles and then follow the
 * same route.
 */
#include "exchange/ZodxTijdHelper.h"

#include "basis/Fouten.h"
#include "basis/TijdTekst.h"

#include <QStringList>

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace Kern {

namespace {

    constexpr int GrootsteJaar = 9999;

    // One to a few ASCII digits, nothing else; none when empty or not all digits.
    std::optional<qint64> LeesCijfers(QStringView tekst)
    {
        // Nine digits give at most 999999999, so neither the sum below nor a later cast to int can
        // overflow.
        if (tekst.isEmpty() || tekst.size() > 9)
            return std::nullopt;
        qint64 waarde = 0;
        for (const QChar c : tekst) {
            if (c < u'0' || c > u'9')
                return std::nullopt;
            waarde = waarde * 10 + (c.unicode() - u'0');
        }
        return waarde;
    }

    const QString UtcAchtervoegsel = QStringLiteral("+00:00");

    bool IsCijfer(QChar c) noexcept
    {
        // Compared with the ASCII range because [0-9] in the patterns matches nothing else;
        // QChar::isDigit would also accept digits of other scripts.
        return c >= u'0' && c <= u'9';
    }

    // `aantal` ASCII digits from `begin`.
    bool ZijnCijfers(QStringView tekst, qsizetype begin, qsizetype aantal) noexcept
    {
        // Must come before the loop, which indexes the view without a further bounds check.
        if (begin + aantal > tekst.size())
            return false;
        for (qsizetype i = begin; i < begin + aantal; ++i)
            if (!IsCijfer(tekst[i]))
                return false;
        return true;
    }

    // Where the local-time form that starts the text ends: an optional "-" and a
    // four-digit year (never -0000), "-MM-DDTHH:mm:ss", and optionally "." with
    // one to seven digits. -1 when the text does not start with that form.
    qsizetype EindeVanLokaleTijd(QStringView tekst) noexcept
    {
        const qsizetype jaar = tekst.startsWith(u'-') ? 1 : 0;
        // The digit check comes first, so the slice of four characters after the sign is known to
        // exist. Year 0000 without a sign is accepted here.
        if (!ZijnCijfers(tekst, jaar, 4) || (jaar == 1 && tekst.sliced(1, 4) == u"0000"))
            return -1;
        // After the year: a separator, then two digits, five times over.
        qsizetype i = jaar + 4;
        // Each round takes three characters, so a four-digit year ends at 4 + 5 * 3 = 19, the
        // length of 2024-06-01T08:00:00. Values are not checked: month 13 passes.
        for (const char16_t scheiding : std::u16string_view(u"--T::")) {
            if (i >= tekst.size() || tekst[i] != scheiding || !ZijnCijfers(tekst, i + 1, 2))
                return -1;
            i += 3;
        }
        if (i < tekst.size() && tekst[i] == u'.') {
            // A digit can follow neither the fraction nor the time, so the
            // fraction takes every digit there is.
            qsizetype cijfers = 0;
            while (i + 1 + cijfers < tekst.size() && IsCijfer(tekst[i + 1 + cijfers]))
                ++cijfers;
            if (cijfers < 1 || cijfers > 7)
                return -1;
            i += 1 + cijfers;
        }
        return i;
    }

} // namespace

const QRegularExpression& ZodxTijdHelper::UtcPatroon()
{
    // The end is \z and not $, because $ would also match before a final line break.
    static const QRegularExpression patroon(QStringLiteral(
        R"(^(-(?!0000)[0-9]{4}|[0-9]{4})-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}(\.[0-9]{1,7})?(Z|\+00:00)\z)"));
    return patroon;
}

const QRegularExpression& ZodxTijdHelper::LokaleTijdPatroon()
{
    static const QRegularExpression patroon(QStringLiteral(
        R"(^(-(?!0000)[0-9]{4}|[0-9]{4})-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}(\.[0-9]{1,7})?\z)"));
    return patroon;
}

const QRegularExpression& ZodxTijdHelper::OffsetPatroon()
{
    // Checks the form only: +19:00 matches here but is refused by ProbeerOffset, which knows the
    // limit of 18 hours.
    static const QRegularExpression patroon(QStringLiteral(R"(^[+-][0-9]{2}:[0-9]{2}(:[0-9]{2})?\z)"));
    return patroon;
}

const QRegularExpression& ZodxTijdHelper::UtcStempelPatroon()
{
    // Without the optional sign of UtcPatroon, and with the lookahead on the unsigned year, so
    // 0000 is refused as well.
    static const QRegularExpression patroon(QStringLiteral(
        R"(^(?!0000)[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}(\.[0-9]{1,7})?(Z|\+00:00)\z)"));
    return patroon;
}

bool ZodxTijdHelper::HeeftUtcVorm(QStringView tekst) noexcept
{
    const qsizetype einde = EindeVanLokaleTijd(tekst);
    // The value -1 has to be caught before the slice, which needs a position inside the text.
    if (einde < 0)
        return false;
    const QStringView rest = tekst.sliced(einde);
    return rest == u"Z" || rest == u"+00:00";
}

bool ZodxTijdHelper::HeeftLokaleTijdVorm(QStringView tekst) noexcept
{
    // The form must end exactly where the text ends. A failed form gives -1, which no size equals,
    // so an empty text is false too.
    return EindeVanLokaleTijd(tekst) == tekst.size();
}

bool ZodxTijdHelper::HeeftOffsetVorm(QStringView tekst) noexcept
{
    // With the length known to be 6 or 9, the fixed positions below all exist.
    if (tekst.size() != 6 && tekst.size() != 9)
        return false;
    if ((tekst[0] != u'+' && tekst[0] != u'-') || !ZijnCijfers(tekst, 1, 2) || tekst[3] != u':'
        || !ZijnCijfers(tekst, 4, 2))
        return false;
    return tekst.size() == 6 || (tekst[6] == u':' && ZijnCijfers(tekst, 7, 2));
}

ZodxTime ZodxTijdHelper::Bouw(const DatumTijd& lokaal, Duur offset, const std::optional<QString>& tijdzoneId,
                               bool onbekend, const std::optional<QString>& standaard)
{
    const DatumTijd klokTijd = lokaal.MetSoort(DatumTijdSoort::Ongespecificeerd);
    ZodxTime tijd;
    // Local time minus offset: 14:30 at +02:00 gives 12:30 UTC. With 0001-01-01T01:00 and +02:00
    // the result falls before year 1 and raises.
    tijd.Utc = Moment::VanUtc(klokTijd - offset);
    tijd.TimeZone = tijdzoneId;
    tijd.LocalTime = TijdTekst::FormatteerKlokTijd(klokTijd, TijdTekst::Fractie::Ingekort);
    tijd.UtcOffset = FormatteerOffset(offset);
    tijd.Unknown = onbekend;
    tijd.Standard = standaard;
    return tijd;
}

bool ZodxTijdHelper::IsConsistent(const ZodxTime& tijd)
{
    return IsConsistent(tijd, ProbeerOffset(tijd.UtcOffset), ProbeerLokaleTijd(tijd.LocalTime));
}

bool ZodxTijdHelper::IsConsistent(const ZodxTime& tijd, const std::optional<Duur>& offset,
                                  const std::optional<DatumTijd>& lokaal)
{
    if (!offset || !lokaal)
        return false;
    // Zero when the texts agree. The limit itself is excluded, so a difference of exactly one
    // second is inconsistent.
    const qint64 verschil = lokaal->Ticks() - offset->Ticks() - tijd.Utc.UtcTicks();
    return std::abs(verschil) < Duur::TicksPerSeconde;
}

Duur ZodxTijdHelper::LmtAfwijking(double lengtegraad)
{
    if (!std::isfinite(lengtegraad))
        throw ArgumentFout(QStringLiteral("lengtegraad"), QStringLiteral("De lengtegraad is geen getal."));
    // fmod keeps the sign of the longitude; 180 and -180 themselves stay as they are.
    double lengte = std::fmod(lengtegraad, 360.0);
    // After fmod one turn is enough: 190 becomes -170, which gives -11:20, while 540 becomes 180
    // and stays +12:00.
    if (lengte > 180.0)
        lengte -= 360.0;
    else if (lengte < -180.0)
        lengte += 360.0;
    // One degree is 240 seconds, so 4.9041 gives 1176.984 and rounds to 1177, or 00:19:37. The
    // longitude is at most 180 either way, so the cast sees no more than 43200.
    return Duur::VanSeconden(static_cast<qint64>(std::round(lengte * 240.0)));
}

QString ZodxTijdHelper::FormatteerOffset(Duur offset)
{
    QString tekst = TijdTekst::FormatteerAfwijking(offset);
    // The sign already stands before the hours, so the seconds are added without one: -30 seconds
    // becomes -00:00:30.
    const int seconden = std::abs(offset.Seconden());
    if (seconden != 0)
        tekst += u':' + QString::number(seconden).rightJustified(2, u'0');
    return tekst;
}

std::optional<Duur> ZodxTijdHelper::ProbeerOffset(const std::optional<QString>& tekst)
{
    if (!tekst)
        return std::nullopt;
    return TijdTekst::ProbeerTijdAfwijking(*tekst);
}

std::optional<DatumTijd> ZodxTijdHelper::ProbeerLokaleTijd(const std::optional<QString>& tekst)
{
    if (!tekst)
        return std::nullopt;
    return TijdTekst::ProbeerKlokTijd(*tekst);
}

QStringView ZodxTijdHelper::ZonderUtcAchtervoegsel(QStringView utcTekst)
{
    // At most one suffix is removed. From "ZZ" one "Z" is left, on which the parse then fails.
    if (utcTekst.endsWith(u'Z'))
        return utcTekst.chopped(1);
    if (utcTekst.size() >= UtcAchtervoegsel.size() && utcTekst.endsWith(UtcAchtervoegsel))
        return utcTekst.chopped(UtcAchtervoegsel.size());
    return utcTekst;
}

bool ZodxTijdHelper::IsGeldigeKalenderTijd(QStringView utcTekst)
{
    return TijdTekst::ProbeerKlokTijd(ZonderUtcAchtervoegsel(utcTekst)).has_value();
}

std::optional<int> ZodxTijdHelper::JaarVan(QStringView tijdTekst)
{
    const bool negatief = tijdTekst.startsWith(u'-');
    const QStringView rest = negatief ? tijdTekst.mid(1) : tijdTekst;
    if (rest.size() < 4)
        return std::nullopt;
    const auto jaar = LeesCijfers(rest.left(4));
    if (!jaar)
        return std::nullopt;
    return static_cast<int>(negatief ? -*jaar : *jaar);
}

QString ZodxTijdHelper::MetJaar(QStringView tijdTekst, int jaar)
{
    // Counts the same characters that JaarVan reads: four digits, and the sign when there is one.
    const qsizetype oudeJaarLengte = tijdTekst.startsWith(u'-') ? 5 : 4;
    QString tekst;
    if (jaar < 0)
        tekst += u'-';
    // Widened before abs, because the lowest int has no positive counterpart in int.
    tekst += QString::number(std::abs(static_cast<qint64>(jaar))).rightJustified(4, u'0');
    tekst += tijdTekst.mid(qMin(oudeJaarLengte, tijdTekst.size()));
    return tekst;
}

bool ZodxTijdHelper::IsJuisteTijdBuitenBereik(QStringView utcTekst, QStringView lokaleTekst, QStringView offsetTekst)
{
    const auto offset = ProbeerOffset(offsetTekst.toString());
    if (!offset)
        return false;
    const QStringView utc = ZonderUtcAchtervoegsel(utcTekst);
    const auto utcJaar = JaarVan(utc);
    const auto lokaalJaar = JaarVan(lokaleTekst);
    if (!utcJaar || !lokaalJaar)
        return false;

    // The Gregorian calendar repeats every 400 years, weekdays and leap days
    // included, so both texts move by the same whole cycles until the lower year
    // lies in 1..401.
    const int laagste = qMin(*utcJaar, *lokaalJaar);
    // Year -44 gives 45 / 400 = 0, so one cycle, and becomes 356. Year -9999 gives 10000 / 400 =
    // 25, so 26 cycles or 10400 years, and becomes 401.
    const int verschuiving = 400 * ((1 - laagste) / 400 + 1);
    // The higher year can still be too high: -9999 beside 9999 would move the latter to 20399.
    if (qMax(*utcJaar, *lokaalJaar) + verschuiving > GrootsteJaar)
        return false;
    // The parse also checks the date itself: -0004-02-29 becomes the leap day of 396, while
    // -0003-02-29 lands in 397 and fails.
    const auto utcTijd = ProbeerLokaleTijd(MetJaar(utc, *utcJaar + verschuiving));
    const auto lokaleTijd = ProbeerLokaleTijd(MetJaar(lokaleTekst, *lokaalJaar + verschuiving));
    if (!utcTijd || !lokaleTijd)
        return false;
    // Both times moved by the same number of days, so the shift cancels out of the difference.
    const qint64 verschil = lokaleTijd->Ticks() - offset->Ticks() - utcTijd->Ticks();
    return std::abs(verschil) < Duur::TicksPerSeconde;
}

} // namespace Kern
