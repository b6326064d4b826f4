import QtQuick
import QtQuick.Controls

// The frame around the control that has the keyboard focus, one for a whole
// view: it moves into whichever control of `bereik` takes the focus, so it
// scrolls and moves with it. The styles' own focus marks are faint or absent
// on a chosen list row, a checked flag and a radio button; this one reaches
// 3:1 against what lies around it. A click does not show it (the pointer is
// where the user looks); Tab, a shortcut or a focus set by the view does.
// A control inside a nested view with a frame of its own is that frame's.
FocusRandVorm {
    id: rand
    objectName: "FocusRand"
    // The view whose controls this frame marks; it says so with the property
    // heeftFocusRand.
    required property Item bereik
    property Item doel: null

    visible: doel !== null && doel.visible && doel.focusReason !== Qt.MouseFocusReason
    // Inside the control: a list row fills its list, which clips. A control
    // that draws a frame of its own there (a checked flag) asks for room
    // outside with focusRandBuiten.
    readonly property real marge: doel && doel.focusRandBuiten === true ? -4 : 0
    x: marge
    y: marge
    width: doel ? doel.width - 2 * marge : 0
    height: doel ? doel.height - 2 * marge : 0
    // A control whose background can be the highlight (a chosen list row)
    // names the frame's colour there with focusRandKleur.
    border.color: doel && doel.focusRandKleur !== undefined ? doel.focusRandKleur : Thema.focusRand

    function eigenBereik(item) {
        for (let ouder = item; ouder; ouder = ouder.parent) {
            if (ouder.heeftFocusRand === true)
                return ouder
        }
        return null
    }

    function volg() {
        const item = rand.bereik.Window.activeFocusItem
        // Controls and text boxes say how they got the focus; a list or a
        // scope that merely passes it on does not.
        const besturing = item && item.focusReason !== undefined && item !== rand.bereik
                          && eigenBereik(item) === rand.bereik ? item : null
        if (besturing === rand.doel)
            return
        rand.doel = besturing
        rand.parent = besturing ? besturing : rand.bereik
    }

    Connections {
        target: rand.bereik.Window.window
        function onActiveFocusItemChanged() { rand.volg() }
    }
    Component.onCompleted: volg()
}
