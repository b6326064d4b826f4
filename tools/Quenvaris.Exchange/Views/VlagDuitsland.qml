import QtQuick
import QtQuick.Shapes

// Three horizontal stripes: black, red, gold.
VlagTekening {
    tekenHoogte: 36
    ShapePath {
        strokeColor: "transparent"
        fillColor: "#000000"
        PathSvg { path: "M0,0 L60,0 L60,12 L0,12 Z" }
    }
    ShapePath {
        strokeColor: "transparent"
        fillColor: "#DD0000"
        PathSvg { path: "M0,12 L60,12 L60,24 L0,24 Z" }
    }
    ShapePath {
        strokeColor: "transparent"
        fillColor: "#FFCE00"
        PathSvg { path: "M0,24 L60,24 L60,36 L0,36 Z" }
    }
}
