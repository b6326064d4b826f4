#pragma once

#include "settings/QuenvarisHuisSysteem.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace Kern {

// The main program's house systems in the exchange format's words, and read back
// from its settings file, which holds them by name or by number.
class QuenvarisHuisSysteemVertaling {
public:
    QuenvarisHuisSysteemVertaling() = delete;

    // The exchange keys of the house systems, indexed by their numbers.
    static const QStringList& Sleutels();

    // The exchange key ("placidus", "whole-sign", ...). A value outside the enum
    // raises ArgumentBuitenBereikFout.
    static QString SleutelVoor(QuenvarisHuisSysteem systeem);

    // The member named by `tekst` (its name ignoring case, such as "koch" or
    // "Polich_Page") or numbered by it (such as "3"), blanks around it allowed;
    // none for anything else, a number outside the enum included.
    static std::optional<QuenvarisHuisSysteem> Lees(QStringView tekst);
};

} // namespace Kern
