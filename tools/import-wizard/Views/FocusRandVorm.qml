import QtQuick

// The look of the keyboard's focus frame, wherever it is drawn: a line of two
// pixels in the theme's focus colour, inside the item it marks. A frame over a
// chosen row's highlight sets its colour to one that reads there.
Rectangle {
    z: 1000
    radius: 3
    color: "transparent"
    border.width: 2
    border.color: Thema.focusRand
}
