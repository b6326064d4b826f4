#pragma once

#include <QtGlobal>

namespace Wizard {

// What the wizard is busy with; one kind at a time.
enum class WizardBezigheid : qint32 {
    Geen = 0,
    Lezen = 1,
    Verkennen = 2,
    Voorvertonen = 3,
    Plannen = 4,
    Schrijven = 5,
    Opslaan = 6,
};

// Decides which operation may replace a running one: one of equal or higher
// rank does, a lower one is refused. Writing and saving are never replaced.
constexpr qint32 Rang(WizardBezigheid soort) noexcept
{
    switch (soort) {
    case WizardBezigheid::Geen:
        return 0;
    case WizardBezigheid::Verkennen:
    case WizardBezigheid::Voorvertonen:
        return 1;
    case WizardBezigheid::Plannen:
        return 2;
    case WizardBezigheid::Lezen:
        return 3;
    case WizardBezigheid::Schrijven:
    case WizardBezigheid::Opslaan:
        break;
    }
    return 4;
}

} // namespace Wizard
