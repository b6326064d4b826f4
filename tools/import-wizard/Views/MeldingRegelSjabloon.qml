import QtQuick
import QtQuick.Controls

// One message or warning.
Label {
    required property string display
    wrapMode: Text.Wrap
    topPadding: 3
    bottomPadding: 3
    text: display
}
