import QtQuick
import QtQuick.Controls
import "qrc:/Quenvaris/Wizard"

// A framed list that grows with its rows up to a height and scrolls beyond
// it. It makes only the rows in sight and reuses them while it scrolls, so a
// list of any length costs what a screenful costs.
Paneel {
    id: paneel
    property real maximumHoogte: 220
    property alias model: lijst.model
    property alias delegate: lijst.delegate
    readonly property alias lijst: lijst
    padding: 0
    implicitHeight: Math.min(lijst.contentHeight + 16, maximumHoogte)

    FocusInBeeld {
        flick: lijst
    }

    ListView {
        id: lijst
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        clip: true
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds
        activeFocusOnTab: false
        // Rows just out of sight exist too, so Tab reaches the next row and
        // the list then scrolls it into view.
        cacheBuffer: 400
        // Beside the rows, in the panel's right margin.
        ScrollBar.vertical: ScrollBar {
            parent: lijst.parent
            anchors.top: lijst.top
            anchors.bottom: lijst.bottom
            anchors.left: lijst.right
            policy: size < 1 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }
    }
}
