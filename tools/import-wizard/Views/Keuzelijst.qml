import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Fusion.impl

// A drop-down list whose edge stands out from the window and a panel at 3:1
// or more, light and dark; the style derives its edge from the window's
// colour, which leaves it faint in the light variant and all but gone in the
// dark one. The focused edge stays the style's.
ComboBox {
    id: lijst
    Binding {
        target: lijst.background
        property: "border.color"
        value: lijst.visualFocus ? Fusion.highlightedOutline(lijst.palette) : Thema.besturingsRand
    }
}
