pragma Singleton
import QtQuick
import Quenvaris.Wizard.Modellen

// The view's own theme colours, light and dark.
QtObject {
    readonly property bool donker: ThemaVariant.donker
    readonly property font vasteBreedte: ThemaVariant.vasteBreedte
    readonly property color foutKleur: donker ? "#F2B8B5" : "#B3261E"
    readonly property color goedKleur: donker ? "#7BD69C" : "#1B6B34"
    readonly property color paneelAchtergrond: donker ? "#2A2A2E" : "#F6F6F8"
    readonly property color paneelRand: donker ? "#3F3F46" : "#DDDDE3"
    readonly property color keuzeRand: donker ? "#5FA8F5" : "#1565C0"

    // Contrast: the frame of the control with the keyboard focus, and the
    // edges of check boxes, radio buttons, text boxes and drop-down choices,
    // each at least 3:1 against the window, the panels and the fields.
    readonly property color focusRand: keuzeRand
    readonly property color besturingsRand: donker ? "#8E8E96" : "#77777F"
}
