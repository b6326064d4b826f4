/*
 * Reads a calendar date from cell text by trying a month name, then the ISO form, then three
 * numbers in a given order. Each reader matches a pattern, turns the named groups into numbers and
 * passes year, month and day to ProbeerBouwen, the one place that checks the ranges and makes the
 * date. A reader that fails resets the output to the empty date, so nothing of a failed attempt is
 * left for the next one or for the caller.
 */
#include "textformats/TekstDatumWaarden.h"

#include "basis/Fouten.h"
#include "basis/TekstRegels.h"
#include "basis/TekstWit.h"
#include "textformats/TekstGetallen.h"
#include "textformats/TekstPatronen.h"

#include <array>

namespace Kern {

namespace {

struct MaandNaam {
    const char16_t* naam;
    int maand;
};

// English and Dutch names and abbreviations; none holds the ë that the patterns
// admit, so such a word matches but is never known.
constexpr std::array<MaandNaam, 34> MaandNamen{{
    {u"jan", 1},       {u"january", 1},   {u"januari", 1},   {u"feb", 2},      {u"february", 2},
    {u"februari", 2},  {u"mar", 3},       {u"march", 3},     {u"mrt", 3},      {u"maart", 3},
    {u"apr", 4},       {u"april", 4},     {u"may", 5},       {u"mei", 5},      {u"jun", 6},
    {u"june", 6},      {u"juni", 6},      {u"jul", 7},       {u"july", 7},     {u"juli", 7},
    {u"aug", 8},       {u"august", 8},    {u"augustus", 8},  {u"sep", 9},      {u"sept", 9},
    {u"september", 9}, {u"oct", 10},      {u"october", 10},  {u"okt", 10},     {u"oktober", 10},
    {u"nov", 11},      {u"november", 11}, {u"dec", 12},      {u"december", 12},
}};

bool Mislukt(DatumTijd& datum)
{
    datum = DatumTijd();
    return false;
}

// The pattern must name its groups `jaar` and `dag`. The month comes in separately because it is a
// word in one form and digits in the other; an unknown month word arrives as absent and fails
// here, just like digits that cannot be read.
bool UitGroepen(const QRegularExpressionMatch& treffer, std::optional<int> maand, DatumTijd& datum)
{
    const std::optional<int> jaar = TekstGetallen::Groep(treffer, u"jaar");
    const std::optional<int> dag = TekstGetallen::Groep(treffer, u"dag");
    if (!jaar || !maand || !dag)
        return Mislukt(datum);
    return TekstDatumWaarden::ProbeerBouwen(*jaar, *maand, *dag, datum);
}

// Gives false and leaves the outputs alone for a value that is no member, which lets the caller
// use it as a check of the order. The numbers 3, 4, 1980 become 3 April as day-month-year and 4
// March as month-day-year.
bool Herschik(TekstDatumVolgorde volgorde, int a, int b, int c, int& jaar, int& maand, int& dag)
{
    switch (volgorde) {
    case TekstDatumVolgorde::DagMaandJaar:
        dag = a, maand = b, jaar = c;
        return true;
    case TekstDatumVolgorde::MaandDagJaar:
        maand = a, dag = b, jaar = c;
        return true;
    case TekstDatumVolgorde::JaarMaandDag:
        jaar = a, maand = b, dag = c;
        return true;
    }
    return false;
}

bool ProbeerAaneengeschrevenGetallen(QStringView tekst, TekstDatumVolgorde volgorde, int& a, int& b, int& c)
{
    if (tekst.size() != 6 && tekst.size() != 8)
        return false;
    // Admits only 0 to 9, not the digits of other scripts, so `getal` can dereference its result
    // without a check.
    for (QChar teken : tekst) {
        if (teken < u'0' || teken > u'9')
            return false;
    }
    auto getal = [&](qsizetype begin, qsizetype lengte) {
        return static_cast<int>(*GetalTekst::ProbeerGeheel(tekst.sliced(begin, lengte)));
    };
    // Month and day take two digits each, so the year has 2 of 6 or 4 of 8. "19800312" in
    // year-month-day splits into 1980, 03, 12, and "120380" in day-month-year into 12, 03, 80.
    const qsizetype jaarCijfers = tekst.size() - 4;
    if (volgorde == TekstDatumVolgorde::JaarMaandDag) {
        a = getal(0, jaarCijfers);
        b = getal(jaarCijfers, 2);
        c = getal(jaarCijfers + 2, 2);
    } else {
        a = getal(0, 2);
        b = getal(2, 2);
        c = getal(4, jaarCijfers);
    }
    return true;
}

} // namespace

bool TekstDatumWaarden::Probeer(QStringView tekst, std::optional<TekstDatumVolgorde> volgorde, DatumTijd& datum)
{
    tekst = TekstWit::Bijsnijden(tekst);
    if (tekst.isEmpty())
        return Mislukt(datum);
    // These two forms come first because they fix their own order: "12 mrt 1980" is 12 March even
    // when month-day-year is given.
    if (ProbeerMetMaandnaam(tekst, datum) || ProbeerIso(tekst, datum))
        return true;
    if (!volgorde)
        return Mislukt(datum);
    return ProbeerNumeriekMetVolgorde(tekst, *volgorde, datum);
}

bool TekstDatumWaarden::ProbeerMetMaandnaam(QStringView tekst, DatumTijd& datum)
{
    // This pattern wants the day before the month word, as in "12 maart 1980"; the one below wants
    // the month word first, as in "March 12, 1980". Neither is anchored, so a date inside a
    // sentence is found too.
    QRegularExpressionMatch treffer = TekstPatronen::MaandnaamEerstPatroon().match(tekst);
    if (!treffer.hasMatch())
        treffer = TekstPatronen::DagEerstPatroon().match(tekst);
    if (!treffer.hasMatch())
        return Mislukt(datum);
    return UitGroepen(treffer, Maand(treffer.capturedView(u"maand")), datum);
}

bool TekstDatumWaarden::ProbeerIso(QStringView tekst, DatumTijd& datum)
{
    const QRegularExpressionMatch treffer = TekstPatronen::IsoPatroon().match(tekst);
    if (!treffer.hasMatch())
        return Mislukt(datum);
    // No century is added here: the pattern demands four year digits, so they are taken as
    // written.
    return UitGroepen(treffer, TekstGetallen::Groep(treffer, u"maand"), datum);
}

bool TekstDatumWaarden::ProbeerNumeriekMetVolgorde(QStringView tekst, TekstDatumVolgorde volgorde, DatumTijd& datum)
{
    // A trial run with zeros, before the text is looked at, so that an unknown order throws for
    // unreadable text as well.
    int jaar = 0, maand = 0, dag = 0;
    if (!Herschik(volgorde, 0, 0, 0, jaar, maand, dag))
        throw ArgumentBuitenBereikFout(QStringLiteral("volgorde"), QStringLiteral("Onbekende TekstDatumVolgorde."));
    tekst = TekstWit::Bijsnijden(tekst);
    int a = 0, b = 0, c = 0;
    const QRegularExpressionMatch treffer = TekstPatronen::DrieGetallenPatroon().match(tekst);
    if (treffer.hasMatch()) {
        const std::optional<int> ga = TekstGetallen::Groep(treffer, u"a");
        const std::optional<int> gb = TekstGetallen::Groep(treffer, u"b");
        const std::optional<int> gc = TekstGetallen::Groep(treffer, u"c");
        if (!ga || !gb || !gc)
            return Mislukt(datum);
        a = *ga, b = *gb, c = *gc;
    } else if (!ProbeerAaneengeschrevenGetallen(tekst, volgorde, a, b, c)) {
        return Mislukt(datum);
    }
    // The order was checked above, so the result can be ignored. The century is applied only after
    // rearranging, when it is known which number is the year: "12.3.80" in day-month-year gives 80
    // and so 1980.
    Herschik(volgorde, a, b, c, jaar, maand, dag);
    return ProbeerBouwen(MetEeuwgrens(jaar), maand, dag, datum);
}

std::optional<int> TekstDatumWaarden::Maand(QStringView naam)
{
    // The whole word must be equal; the point after an abbreviation is outside the captured group.
    for (const MaandNaam& m : MaandNamen) {
        if (TekstRegels::GelijkNegeerHoofdletters(naam, QStringView(m.naam)))
            return m.maand;
    }
    return std::nullopt;
}

int TekstDatumWaarden::MetEeuwgrens(int jaar) noexcept
{
    // 69 becomes 2069 and 70 becomes 1970, while 980 stays 980. A negative year also passes
    // unchanged and is refused by ProbeerBouwen.
    if (jaar >= 0 && jaar <= 99)
        return jaar < 70 ? 2000 + jaar : 1900 + jaar;
    return jaar;
}

bool TekstDatumWaarden::ProbeerBouwen(int jaar, int maand, int dag, DatumTijd& datum)
{
    // Month and year are tested before the day, so DagenInMaand is asked only about a month that
    // exists. 29/02/1900 fails because that February has 28 days.
    if (maand < 1 || maand > 12 || jaar < 1 || jaar > 9999 || dag < 1 || dag > DatumTijd::DagenInMaand(jaar, maand))
        return Mislukt(datum);
    datum = DatumTijd(jaar, maand, dag);
    return true;
}

} // namespace Kern
