#pragma once

#include <QString>

namespace Kern {

// The settings of the main program that this tool must share to work with its
// database. They are fixed when the tool is built (CMake cache variables), so a
// deployment for another installation builds with that installation's values.
class DoelConfiguratie {
public:
    // The text before the folder id and the PIN in a PIN hash
    // (QV_PINCODE_VOORVOEGSEL; by default the main program's own). A hash verifies
    // only under the text it was made with.
    static const QString& PincodeVoorvoegsel();
};

} // namespace Kern
