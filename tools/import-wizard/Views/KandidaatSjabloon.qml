import QtQuick
import QtQuick.Controls

// One person a chart's querent may be. In the open list the choice the
// keyboard or the pointer is on is highlighted, as in every other list.
ItemDelegate {
    required property string weergave
    text: weergave
    highlighted: ListView.isCurrentItem
}
