import QtQuick
import QtQuick.Shapes

// A flag drawn in its own units, 60 wide, scaled uniformly to fit the item it
// fills and centred in it. Its paths are the shape's children.
Item {
    id: tekening
    property real tekenHoogte: 40
    default property alias paden: vorm.data
    anchors.fill: parent

    Shape {
        id: vorm
        width: 60
        height: tekening.tekenHoogte
        anchors.centerIn: parent
        scale: Math.min(tekening.width / width, tekening.height / height)
        // Wide strokes end past the corners; the flag itself ends at its edge.
        clip: true
        // Without multisampling the diagonals are jagged at this size.
        layer.enabled: true
        layer.samples: 4
        layer.smooth: true
    }
}
