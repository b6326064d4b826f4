import QtQuick
import QtQuick.Controls
import Quenvaris.Wizard.Modellen

// A button that runs a command of the wizard and is enabled only while the
// command can run.
Button {
    property Opdracht opdracht
    enabled: opdracht !== null && opdracht.kanUitvoeren
    onClicked: opdracht.voerUit()
}
