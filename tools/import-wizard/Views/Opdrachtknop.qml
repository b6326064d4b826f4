import QtQuick
import QtQuick.Controls
import Quenvaris.Wizard.Modellen

// A button that runs a command of the wizard and is enabled only while the
// command can run. Enter presses it as Space does: a keyboard user expects
// either key to work on a focused button.
Button {
    property Opdracht opdracht
    // Room on either side, so that no label in any language meets the edge.
    horizontalPadding: 12
    enabled: opdracht !== null && opdracht.kanUitvoeren
    onClicked: opdracht.voerUit()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
}
