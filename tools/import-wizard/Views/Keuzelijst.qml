import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Fusion.impl

// A drop-down list whose edge stands out from the window and a panel at 3:1
// or more, light and dark; the style derives its edge from the window's
// colour, which leaves it faint in the light variant and all but gone in the
// dark one. The focused edge stays the style's.
// While the keyboard moves through the open list, the highlighted choice
// carries the focus frame: the list keeps the keyboard itself, so the frame
// of the view, which follows the focused control, stays on the closed box.
ComboBox {
    id: lijst
    Binding {
        target: lijst.background
        property: "border.color"
        value: lijst.visualFocus ? Fusion.highlightedOutline(lijst.palette) : Thema.besturingsRand
    }

    // Whether the keyboard, not the pointer, last worked the list.
    property bool perToetsenbord: false
    Keys.onPressed: (event) => {
        lijst.perToetsenbord = true
        event.accepted = false
    }
    PointHandler {
        onActiveChanged: if (active) lijst.perToetsenbord = false
    }

    Binding {
        target: lijst.popup ? lijst.popup.contentItem : null
        property: "highlight"
        value: keuzeRand
        when: lijst.popup && lijst.popup.contentItem instanceof ListView
    }
    Component {
        id: keuzeRand
        // The list places this over its highlighted choice; the frame lies a
        // little inside it, so that the choice's highlight shows on both of
        // its sides.
        Item {
            readonly property Item keuze: lijst.popup.contentItem.currentItem
            visible: lijst.perToetsenbord && keuze !== null
            width: keuze ? keuze.width : 0
            // Over the rows, not under them as a list's highlight lies.
            z: 2
            FocusRandVorm {
                objectName: "KeuzeFocusRand"
                anchors.fill: parent
                anchors.margins: 2
                border.color: parent.keuze && parent.keuze.highlighted ? lijst.palette.highlightedText
                                                                       : Thema.focusRand
            }
        }
    }
}
