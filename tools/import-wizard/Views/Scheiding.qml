import QtQuick
import QtQuick.Layouts

// A separator line.
Rectangle {
    implicitHeight: 1
    Layout.fillWidth: true
    color: Thema.paneelRand
}
