import QtQuick
import QtQuick.Controls
import "qrc:/Quenvaris/Wizard"

// A language flag: a toggle button that shows whether its language is the
// current one. Its checked state follows the view model only; a click asks
// for the language (onClicked), so a click on the current flag leaves it
// marked instead of switching it off.
AbstractButton {
    id: vlag
    // The language's own name, for the tooltip and for screen readers.
    property string naam
    default property alias tekening: vlak.data

    checkable: false
    hoverEnabled: true
    // The border of 2 lies inside the button, so the content starts 2 + 3 in.
    padding: 5
    // With the keyboard on it a flag is shown whole, so that the focus frame
    // around it keeps its contrast.
    opacity: checked || visualFocus ? 1.0 : hovered ? 0.8 : 0.45
    // The checked flag's own frame lies inside: the focus frame goes around it.
    readonly property bool focusRandBuiten: true

    Accessible.role: Accessible.CheckBox
    Accessible.name: naam
    Accessible.checkable: true
    Accessible.checked: checked
    ToolTip.visible: hovered && naam.length > 0
    ToolTip.delay: 600
    ToolTip.text: naam

    background: Rectangle {
        radius: 4
        color: "transparent"
        border.width: 2
        border.color: vlag.checked ? Thema.keuzeRand : "transparent"
    }
    contentItem: Rectangle {
        implicitWidth: 24
        implicitHeight: 16
        color: "transparent"
        border.width: 1
        border.color: Thema.paneelRand
        Item {
            id: vlak
            anchors.fill: parent
            anchors.margins: 1
        }
    }
}
