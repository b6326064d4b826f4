import QtQuick
import QtQuick.Shapes

// The union flag. Its red diagonals are counterchanged: in each quarter the
// red lies on one side of the white diagonal only. A shape has no clip path,
// so each quarter's red is drawn as the polygon that the 4 wide red stroke
// leaves inside that quarter's triangle: the band of width 2 between the
// diagonal and a parallel at distance 2 (2 * sqrt(5) = 4.4721 along an axis
// for a diagonal of slope 1/2), cut by the triangle's other two sides.
VlagTekening {
    tekenHoogte: 30
    ShapePath {
        strokeColor: "transparent"
        fillColor: "#012169"
        PathSvg { path: "M0,0 L60,0 L60,30 L0,30 Z" }
    }
    ShapePath {
        strokeColor: "#FFFFFF"
        strokeWidth: 6
        fillColor: "transparent"
        capStyle: ShapePath.FlatCap
        PathSvg { path: "M0,0 L60,30 M60,0 L0,30" }
    }
    ShapePath {
        strokeColor: "transparent"
        fillColor: "#C8102E"
        PathSvg {
            path: "M30,15 L34.4721,15 L60,27.7639 L60,30 Z"
                + " M30,15 L30,17.2361 L4.4721,30 L0,30 Z"
                + " M30,15 L25.5279,15 L0,2.2361 L0,0 Z"
                + " M30,15 L30,12.7639 L55.5279,0 L60,0 Z"
        }
    }
    ShapePath {
        strokeColor: "#FFFFFF"
        strokeWidth: 10
        fillColor: "transparent"
        capStyle: ShapePath.FlatCap
        PathSvg { path: "M30,0 L30,30 M0,15 L60,15" }
    }
    ShapePath {
        strokeColor: "#C8102E"
        strokeWidth: 6
        fillColor: "transparent"
        capStyle: ShapePath.FlatCap
        PathSvg { path: "M30,0 L30,30 M0,15 L60,15" }
    }
}
