import QtQuick
import QtQuick.Controls

// A heading.
Label {
    font.weight: 600
    wrapMode: Text.Wrap
}
