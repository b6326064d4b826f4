import QtQuick
import QtQuick.Controls
import "Zicht.js" as Zicht

// A scroll area for a page or a part of one. Its scroll bar shows whenever
// there is more than fits (the style's own bar shows only under the pointer,
// so nobody would know), in a margin of its own so it never covers the
// content. The wheel, a drag of the bar, Page Up and Page Down move it, and
// Tab brings the control with the focus into sight.
ScrollView {
    id: vlak
    readonly property bool rolt: contentHeight > availableHeight + 1
    readonly property bool roltOpzij: contentWidth > availableWidth + 1
    // Kept whether or not the bar shows: a width that changed with the bar
    // would rewrap the text and could make the bar come and go.
    rightPadding: ScrollBar.vertical.implicitWidth + 4
    bottomPadding: roltOpzij ? ScrollBar.horizontal.implicitHeight + 4 : 0
    ScrollBar.vertical.policy: rolt ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    ScrollBar.horizontal.policy: roltOpzij ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff

    // After the layouts have placed the control, and after any scroll area
    // inside this one has moved it.
    readonly property Item focusItem: Window.activeFocusItem
    onFocusItemChanged: Qt.callLater(vlak.houdFocusInZicht)
    function houdFocusInZicht() {
        Zicht.houdInZicht(vlak.contentItem, vlak.focusItem)
    }

    // Keys the control with the focus left unused come up to the page.
    Keys.onPressed: (event) => {
        const flick = vlak.contentItem
        const grootste = Math.max(0, flick.contentHeight - flick.height)
        if (event.key === Qt.Key_PageDown)
            flick.contentY = Math.min(grootste, flick.contentY + flick.height * 0.9)
        else if (event.key === Qt.Key_PageUp)
            flick.contentY = Math.max(0, flick.contentY - flick.height * 0.9)
        else
            return
        event.accepted = true
    }
}
