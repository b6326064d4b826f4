import QtQuick
import QtQuick.Shapes

// Three horizontal stripes: red, white, blue.
VlagTekening {
    tekenHoogte: 40
    ShapePath {
        strokeColor: "transparent"
        fillColor: "#AE1C28"
        PathSvg { path: "M0,0 L60,0 L60,13.34 L0,13.34 Z" }
    }
    ShapePath {
        strokeColor: "transparent"
        fillColor: "#FFFFFF"
        PathSvg { path: "M0,13.34 L60,13.34 L60,26.67 L0,26.67 Z" }
    }
    ShapePath {
        strokeColor: "transparent"
        fillColor: "#21468B"
        PathSvg { path: "M0,26.67 L60,26.67 L60,40 L0,40 Z" }
    }
}
