/*
 * Reads a latitude or longitude from a cell by trying one notation after another. Probeer hands
 * the trimmed text to the degree-minute-letter form, then to the packed form, then to the plain
 * number, and stops at the first that succeeds. Each form trims for itself, so it can also be
 * called alone. A refusal sets the output to 0 through Mislukt, and a candidate is accepted only
 * through Binnen, which checks the range.
 */
#include "textformats/TekstCoordinaatWaarden.h"

#include "basis/TekstWit.h"
#include "textformats/TekstGetallen.h"
#include "textformats/TekstPatronen.h"

#include <cmath>

namespace Kern {

namespace {

bool Mislukt(double& waarde)
{
    waarde = 0;
    return false;
}

bool Binnen(double kandidaat, double grootste, double& waarde)
{
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // too. The limit itself is allowed: 90 passes for a latitude, 91 does not.
    if (!(std::abs(kandidaat) <= grootste))
        return Mislukt(waarde);
    waarde = kandidaat;
    return true;
}

bool GelijkeLetter(QChar a, QChar b)
{
    return a.toUpper() == b.toUpper();
}

} // namespace

bool TekstCoordinaatWaarden::Probeer(QStringView tekst, QChar positief, QChar negatief, double grootste, bool omkeren,
                                     double& waarde)
{
    tekst = TekstWit::Bijsnijden(tekst);
    if (tekst.isEmpty())
        return Mislukt(waarde);
    // The packed form must come before the plain number: "523000" means 52.5 degrees, but as a
    // number it would be far out of range.
    if (ProbeerGraadMinuutLetter(tekst, positief, negatief, grootste, waarde) ||
        ProbeerDdmmss(tekst, positief, negatief, grootste, waarde))
        return true;
    if (!ProbeerDecimaleGraden(tekst, grootste, waarde))
        return false;
    // Only a plain number reaches this step. The range is symmetric, so the negated value stays
    // within it.
    if (omkeren)
        waarde = -waarde;
    return true;
}

bool TekstCoordinaatWaarden::ProbeerDecimaleGraden(QStringView tekst, double grootste, double& waarde)
{
    tekst = TekstWit::Bijsnijden(tekst);
    if (!TekstPatronen::GeheelGetalPatroon().match(tekst).hasMatch())
        return Mislukt(waarde);
    const std::optional<double> getal = TekstGetallen::Decimaal(tekst);
    if (!getal)
        return Mislukt(waarde);
    return Binnen(*getal, grootste, waarde);
}

bool TekstCoordinaatWaarden::ProbeerGraadMinuutLetter(QStringView tekst, QChar positief, QChar negatief,
                                                      double grootste, double& waarde)
{
    tekst = TekstWit::Bijsnijden(tekst);
    const QRegularExpressionMatch treffer = TekstPatronen::GraadMinuutLetterPatroon(positief, negatief).match(tekst);
    if (!treffer.hasMatch())
        return Mislukt(waarde);
    QChar letter;
    int letters = 0;
    // The letter may stand in three places, each with its own group. Counting them refuses both
    // "N52 22 N" with two letters and "52 22" with none.
    for (const char16_t* groep : {u"letterVoor", u"letterTussen", u"letterNa"}) {
        if (treffer.hasCaptured(QStringView(groep))) {
            letter = treffer.capturedView(QStringView(groep)).front();
            ++letters;
        }
    }
    if (letters != 1)
        return Mislukt(waarde);
    const std::optional<int> graden = TekstGetallen::Groep(treffer, u"graad");
    // A part that was not written counts as 0, but one that was captured and cannot be converted
    // stays absent and refuses the whole cell.
    const std::optional<int> minuten =
        treffer.hasCaptured(QStringView(u"minuut")) ? TekstGetallen::Groep(treffer, u"minuut") : 0;
    const std::optional<int> seconden =
        treffer.hasCaptured(QStringView(u"seconde")) ? TekstGetallen::Groep(treffer, u"seconde") : 0;
    if (!graden || !minuten || !seconden || *graden < 0 || *minuten >= 60 || *seconden >= 60)
        return Mislukt(waarde);
    // 52 22 30 gives 52 + 22/60 + 30/3600 = 52.375; the divisors are floating point because whole
    // division would drop the fraction.
    double kandidaat = *graden + *minuten / 60.0 + *seconden / 3600.0;
    if (GelijkeLetter(letter, negatief))
        kandidaat = -kandidaat;
    return Binnen(kandidaat, grootste, waarde);
}

bool TekstCoordinaatWaarden::ProbeerDdmmss(QStringView tekst, QChar positief, QChar negatief, double grootste,
                                           double& waarde)
{
    tekst = TekstWit::Bijsnijden(tekst);
    const QRegularExpressionMatch treffer = TekstPatronen::DdmmssPatroon().match(tekst);
    if (!treffer.hasMatch())
        return Mislukt(waarde);
    const QStringView cijfers = treffer.capturedView(u"cijfers");
    const qsizetype n = cijfers.size();
    // Cut from the right, so that six and seven digits both work: 0523000 splits into 052, 30 and
    // 00, which is 52.5. The pattern must guarantee at least four digits.
    const std::optional<qint64> graden = GetalTekst::ProbeerGeheel(cijfers.first(n - 4));
    const std::optional<qint64> minuten = GetalTekst::ProbeerGeheel(cijfers.sliced(n - 4, 2));
    const std::optional<qint64> seconden = GetalTekst::ProbeerGeheel(cijfers.last(2));
    if (!graden || !minuten || !seconden || *minuten > 59 || *seconden > 59)
        return Mislukt(waarde);
    double kandidaat = *graden + *minuten / 60.0 + *seconden / 3600.0;
    const bool min = treffer.capturedView(u"teken") == u"-";
    if (!treffer.hasCaptured(QStringView(u"letter"))) {
        if (min)
            kandidaat = -kandidaat;
    } else {
        const QChar letter = treffer.capturedView(u"letter").front();
        // A plus sign with a letter passes: "+523000N" is 52.5.
        if (min)
            return Mislukt(waarde);
        // This pattern is not given the two letters, so a foreign one, such as the X in "523000X",
        // has to be refused here.
        if (GelijkeLetter(letter, negatief))
            kandidaat = -kandidaat;
        else if (!GelijkeLetter(letter, positief))
            return Mislukt(waarde);
    }
    return Binnen(kandidaat, grootste, waarde);
}

} // namespace Kern
