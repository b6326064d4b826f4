import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A section that starts collapsed and opens with its header. A section with
// nothing inside is not shown: a header that opens onto nothing says nothing.
ColumnLayout {
    id: sectie
    property string kop
    property bool open: false
    // How many entries the section holds.
    property int aantal: 0
    visible: aantal > 0
    default property alias inhoud: lijst.data
    spacing: 4
    ToolButton {
        objectName: "InklapKop"
        text: (sectie.open ? "\u25BE " : "\u25B8 ") + sectie.kop
        onClicked: sectie.open = !sectie.open
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
    }
    ColumnLayout {
        Layout.fillHeight: false
        id: lijst
        Layout.fillWidth: true
        Layout.leftMargin: 12
        visible: sectie.open
        spacing: 0
    }
}
