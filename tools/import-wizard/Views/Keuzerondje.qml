import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Fusion.impl

// A radio button whose circle stands out from the window, a panel and its own
// field at 3:1 or more, light and dark; the style's own edge is derived from
// the window's colour and all but vanishes in the dark variant.
RadioButton {
    id: rondje
    indicator: RadioIndicator {
        x: rondje.text ? (rondje.mirrored ? rondje.width - width - rondje.rightPadding : rondje.leftPadding)
                       : rondje.leftPadding + (rondje.availableWidth - width) / 2
        y: rondje.topPadding + (rondje.availableHeight - height) / 2
        control: rondje
        border.color: Thema.besturingsRand
    }
}
