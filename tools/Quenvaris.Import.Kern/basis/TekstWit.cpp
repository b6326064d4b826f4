/*
 * Trims by moving two indices inwards; the result is a view into the caller's text, not a copy.
 */
#include "basis/TekstWit.h"

namespace Kern {

QStringView TekstWit::Bijsnijden(QStringView tekst) noexcept
{
    qsizetype begin = 0;
    qsizetype eind = tekst.size();
    while (begin < eind && IsWit(tekst[begin]))
        ++begin;
    while (eind > begin && IsWit(tekst[eind - 1]))
        --eind;
    return tekst.sliced(begin, eind - begin);
}

} // namespace Kern
