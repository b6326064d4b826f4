import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Fusion.impl

// A check box whose box stands out from the window, a panel and its own field
// at 3:1 or more, light and dark; the style's own edge is derived from the
// window's colour and all but vanishes in the dark variant.
CheckBox {
    id: vak
    indicator: CheckIndicator {
        x: vak.text ? (vak.mirrored ? vak.width - width - vak.rightPadding : vak.leftPadding)
                    : vak.leftPadding + (vak.availableWidth - width) / 2
        y: vak.topPadding + (vak.availableHeight - height) / 2
        control: vak
        border.color: Thema.besturingsRand
    }
}
