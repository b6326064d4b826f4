#pragma once

#include <QPalette>
#include <QString>

class QQuickWindow;

namespace Wizard::Test {

// Saves what the window shows as "<naam>.png" in the folder that
// QV_SCHERMAFDRUKKEN names (the build's "schermafdrukken"), so a reviewer can
// look at what a user sees. Fails the test when the picture is empty or cannot
// be written.
void BewaarSchermafdruk(QQuickWindow& venster, const QString& naam);

// A dark application palette, as a dark desktop theme would give, for the
// screenshots in the dark variant.
QPalette DonkerPalet();

} // namespace Wizard::Test
