#pragma once

#include "ViewModels/Kit/Taak.h"

#include "model/BeveiligingsMapRij.h"

#include <QString>

#include <memory>

class QQmlEngine;
class QWindow;

namespace Quenvaris::Exchange {

class HoofdViewModel;

// How a PIN dialog closed.
struct PincodeDialoogUitslag {
    bool ontgrendeld = false;
    bool vergetenGekozen = false;
};

// Opens the two unlock dialogs modally over the main window; each task ends
// when its dialog has closed. The window's unlock loop asks it for the
// dialogs, so its tests can put a script in their place.
class IOntgrendelDialogen {
public:
    virtual ~IOntgrendelDialogen() = default;

    virtual Wizard::Taak<PincodeDialoogUitslag> ToonPincodeDialoog(
        HoofdViewModel& model, const Kern::BeveiligingsMapRij& map, bool masterBestaat) = 0;
    // Ends with true when the master password unlocked the folder.
    virtual Wizard::Taak<bool> ToonMasterDialoog(HoofdViewModel& model, qint32 mapId, const QString& mapNaam) = 0;
};

// The real dialogs: QML windows made by `engine`, modal over `eigenaar`.
std::unique_ptr<IOntgrendelDialogen> MaakOntgrendelDialogen(QQmlEngine& engine, QWindow& eigenaar);

// Makes the C++ types the dialogs' windows name known to QML (once per
// process); the dialogs call it before they load their windows.
void RegistreerOntgrendelDialogen();

} // namespace Quenvaris::Exchange
