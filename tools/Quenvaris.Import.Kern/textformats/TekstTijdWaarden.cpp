/*
 * Turns a trimmed cell into a duration: a pattern match gives named groups, these become numbers,
 * and the ranges are checked after any 12-hour correction. The pattern for digits written together
 * is tried only when the first one finds nothing. Each refusal passes through one helper that
 * zeroes the output.
 */
#include "textformats/TekstTijdWaarden.h"

#include "basis/TekstWit.h"
#include "textformats/TekstGetallen.h"
#include "textformats/TekstPatronen.h"

namespace Kern {

namespace {

bool Mislukt(Duur& duur)
{
    duur = Duur::Nul();
    return false;
}

} // namespace

bool TekstTijdWaarden::Probeer(QStringView tekst, Duur& tijd)
{
    tekst = TekstWit::Bijsnijden(tekst);
    if (tekst.isEmpty())
        return Mislukt(tijd);
    QRegularExpressionMatch treffer = TekstPatronen::TijdPatroon().match(tekst);
    if (!treffer.hasMatch())
        treffer = TekstPatronen::AaneengeschrevenTijdPatroon().match(tekst);
    if (!treffer.hasMatch())
        return Mislukt(tijd);
    std::optional<int> uur = TekstGetallen::Groep(treffer, u"uur");
    const std::optional<int> minuut = TekstGetallen::Groep(treffer, u"minuut");
    // Absent seconds count as 0, but seconds that are present and cannot be converted refuse the
    // whole time.
    const std::optional<int> seconde =
        treffer.hasCaptured(QStringView(u"seconde")) ? TekstGetallen::Groep(treffer, u"seconde") : 0;
    if (!uur || !minuut || !seconde)
        return Mislukt(tijd);
    if (treffer.hasCaptured(QStringView(u"ampm"))) {
        const QChar eerste = treffer.capturedView(u"ampm").front();
        const bool middag = eerste == u'p' || eerste == u'P';
        // The 12-hour range must be checked before the correction: 13 pm and 0 am are refused
        // here, while 12 am becomes 0, 12 pm stays 12 and 2 pm becomes 14.
        if (*uur < 1 || *uur > 12)
            return Mislukt(tijd);
        if (!middag && *uur == 12)
            uur = 0;
        else if (middag && *uur < 12)
            *uur += 12;
    }
    if (*uur > 24 || *minuut >= 60 || *seconde >= 60)
        return Mislukt(tijd);
    tijd = Duur(*uur, *minuut, *seconde);
    return true;
}

} // namespace Kern
