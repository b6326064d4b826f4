import QtQuick
import QtQuick.Controls

// A success text.
Label {
    wrapMode: Text.Wrap
    color: Thema.goedKleur
}
