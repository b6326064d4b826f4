#pragma once

#include <QUrl>

namespace Quenvaris::Exchange {

// Where the main window's view lies in the resources. Its root item takes two
// required properties: `model`, the window's HoofdViewModel, and `venster`, the
// object that answers the folder rows' unlock buttons (`ontgrendelMap(rij)`).
QUrl HoofdWeergaveAdres();

// Makes the C++ types the view names known to QML (once per process), the
// wizard's view's among them; call it before the view is loaded.
void RegistreerHoofdWeergave();

} // namespace Quenvaris::Exchange
