import QtQuick
import QtQuick.Controls

// A framed panel.
Frame {
    padding: 12
    background: Rectangle {
        color: Thema.paneelAchtergrond
        border.color: Thema.paneelRand
        border.width: 1
        radius: 6
    }
}
