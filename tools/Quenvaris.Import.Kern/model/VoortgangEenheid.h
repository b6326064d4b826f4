/*
 * Tells whether a progress count is in bytes or persons.
 */
#pragma once

#include <QtGlobal>

namespace Kern {

enum class VoortgangEenheid : qint32 {
    Bytes = 0,
    Personen = 1,
};

} // namespace Kern
