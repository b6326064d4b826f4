import QtQuick

// Keeps the control that has the keyboard focus in view inside a scroll area,
// so that Tab never moves to a control the user cannot see. A scroll area
// inside another adjusts at once; the outer one (`naDeBinnenste`) waits until
// the inner ones are done, since their scrolling moves the control.
QtObject {
    id: regel
    required property Flickable flick
    property bool naDeBinnenste: false

    function pas() {
        const item = flick.Window.activeFocusItem
        if (!item || !flick.visible)
            return
        let ouder = item.parent
        while (ouder && ouder !== flick.contentItem)
            ouder = ouder.parent
        if (!ouder)
            return
        const boven = item.mapToItem(flick.contentItem, 0, 0).y
        const marge = 8
        const maximum = Math.max(0, flick.contentHeight - flick.height)
        if (boven < flick.contentY + marge)
            flick.contentY = Math.max(0, Math.min(maximum, boven - marge))
        else if (boven + item.height > flick.contentY + flick.height - marge)
            flick.contentY = Math.max(0, Math.min(maximum, boven + item.height - flick.height + marge))
    }

    property Connections volger: Connections {
        target: regel.flick.Window.window
        function onActiveFocusItemChanged() {
            if (regel.naDeBinnenste)
                Qt.callLater(regel.pas)
            else
                regel.pas()
        }
    }
}
