import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Fusion.impl

// A text box whose edge stands out from the window and a panel at 3:1 or
// more, light and dark; the style derives its edge from the window's colour,
// which leaves it faint in the light variant and all but gone in the dark one.
// The focused edge stays the style's.
TextField {
    id: veld
    Binding {
        target: veld.background
        property: "border.color"
        value: veld.activeFocus ? Fusion.highlightedOutline(veld.palette) : Thema.besturingsRand
    }
}
