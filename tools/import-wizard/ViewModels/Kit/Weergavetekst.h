#pragma once

#include "basis/TekstRegels.h"

#include <QString>

namespace Wizard {

// The most characters of a text from the source that a page lays out. A text
// item lays out the whole of its text even where it shows one elided line, and
// a cell of megabytes would hold the UI thread for seconds and take hundreds
// of megabytes; a thousand characters is more than any page shows at once.
inline constexpr qsizetype GrootsteWeergavetekst = 1000;

// The text as a page shows it: shortened with an ellipsis beyond the bound.
inline QString Weergavetekst(const QString& tekst)
{
    return Kern::TekstRegels::Ingekort(tekst, GrootsteWeergavetekst);
}

} // namespace Wizard
