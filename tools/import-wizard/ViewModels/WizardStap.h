#pragma once

#include <QtGlobal>

namespace Wizard {

// The wizard's steps. The values are fixed; Vragensteller, the last one added,
// is shown between Pincodes and Doel.
enum class WizardStap : qint32 {
    Programma = 0,
    Bron = 1,
    Toewijzing = 2,
    Analyse = 3,
    Pincodes = 4,
    Doel = 5,
    Uitvoeren = 6,
    Vragensteller = 7,
};

} // namespace Wizard
