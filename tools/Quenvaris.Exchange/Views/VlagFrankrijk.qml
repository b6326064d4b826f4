import QtQuick
import QtQuick.Shapes

// Three vertical stripes: blue, white, red.
VlagTekening {
    tekenHoogte: 40
    ShapePath {
        strokeColor: "transparent"
        fillColor: "#000091"
        PathSvg { path: "M0,0 L20,0 L20,40 L0,40 Z" }
    }
    ShapePath {
        strokeColor: "transparent"
        fillColor: "#FFFFFF"
        PathSvg { path: "M20,0 L40,0 L40,40 L20,40 Z" }
    }
    ShapePath {
        strokeColor: "transparent"
        fillColor: "#E1000F"
        PathSvg { path: "M40,0 L60,0 L60,40 L40,40 Z" }
    }
}
