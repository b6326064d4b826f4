import QtQuick
import QtQuick.Controls

// An explanation: wrapping, dimmed.
Label {
    wrapMode: Text.Wrap
    opacity: 0.75
}
