import QtQuick
import "qrc:/Quenvaris/Wizard"

// A person that the selection pulls in through someone else's chart.
Uitleg {
    objectName: "MeegetrokkenRegel"
    required property string display
    topPadding: 2
    bottomPadding: 2
    text: display
}
