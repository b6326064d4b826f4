/*
 * Reads an offset as hours with optional minutes and seconds, and as decimal hours when that
 * fails. Both attempts write to the same output and zero it on failure, so after two refusals the
 * caller holds the zero duration. Inversion comes last and thus covers both forms. Each form trims
 * its own input because it can also be called directly.
 */
#include "textformats/TekstTijdzoneWaarden.h"

#include "basis/TekstWit.h"
#include "textformats/TekstGetallen.h"
#include "textformats/TekstPatronen.h"

#include <cmath>

namespace Kern {

namespace {

bool Mislukt(Duur& duur)
{
    duur = Duur::Nul();
    return false;
}

} // namespace

bool TekstTijdzoneWaarden::Probeer(QStringView tekst, bool omkeren, Duur& afwijking)
{
    tekst = TekstWit::Bijsnijden(tekst);
    if (tekst.isEmpty())
        return Mislukt(afwijking);
    if (!ProbeerUurMinuut(tekst, afwijking) && !ProbeerDecimaalUur(tekst, afwijking))
        return false;
    if (omkeren)
        afwijking = -afwijking;
    return true;
}

bool TekstTijdzoneWaarden::ProbeerUurMinuut(QStringView tekst, Duur& afwijking)
{
    const QRegularExpressionMatch treffer = TekstPatronen::UurMinuutPatroon().match(TekstWit::Bijsnijden(tekst));
    if (!treffer.hasMatch())
        return Mislukt(afwijking);
    const std::optional<int> uur = TekstGetallen::Groep(treffer, u"uur");
    const std::optional<int> minuut =
        treffer.hasCaptured(QStringView(u"minuut")) ? TekstGetallen::Groep(treffer, u"minuut") : 0;
    const std::optional<int> seconde =
        treffer.hasCaptured(QStringView(u"seconde")) ? TekstGetallen::Groep(treffer, u"seconde") : 0;
    if (!uur || !minuut || !seconde || *uur > 14 || *minuut >= 60 || *seconde >= 60)
        return Mislukt(afwijking);
    afwijking = Duur(*uur, *minuut, *seconde);
    // The sign is applied to the whole duration, so -05:30 becomes minus five and a half hours. It
    // also survives in -00:30, where an hour of 0 could not carry it.
    if (treffer.capturedView(u"teken") == u"-")
        afwijking = -afwijking;
    return true;
}

bool TekstTijdzoneWaarden::ProbeerDecimaalUur(QStringView tekst, Duur& afwijking)
{
    const std::optional<double> uren = TekstGetallen::Decimaal(TekstWit::Bijsnijden(tekst));
    // Comparisons with NaN are false, so the negated test refuses NaN along with values beyond 14;
    // a plain "> 14" would let it through.
    if (!uren || !(std::abs(*uren) <= 14))
        return Mislukt(afwijking);
    // Truncation drops the fraction towards zero for both signs: 3.6 ticks become 3 and -3.6
    // become -3. The limit above keeps the product well inside a qint64.
    afwijking = Duur(static_cast<qint64>(std::trunc(*uren * static_cast<double>(Duur::TicksPerUur))));
    return true;
}

} // namespace Kern
