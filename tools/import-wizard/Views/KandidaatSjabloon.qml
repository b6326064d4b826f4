import QtQuick
import QtQuick.Controls

// One person a chart's querent may be.
ItemDelegate {
    required property string weergave
    text: weergave
}
