import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "qrc:/Quenvaris/Wizard"

// A framed panel with a scroll area that grows with its content up to a
// height and scrolls beyond it. Its children form a column with a margin of
// 10 at the sides and 8 above and below.
Paneel {
    id: paneel
    property real maximumHoogte: 220
    default property alias inhoud: kolom.data
    readonly property alias scroll: scroll
    padding: 0
    implicitHeight: Math.min(kolom.implicitHeight + 16, maximumHoogte)

    ScrollView {
        id: scroll
        anchors.fill: parent
        contentWidth: availableWidth
        contentHeight: kolom.implicitHeight + 16
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
        FocusInBeeld {
            flick: scroll.contentItem
        }
        ColumnLayout {
            id: kolom
            x: 10
            y: 8
            width: scroll.availableWidth - 20
            spacing: 0
        }
    }
}
