import QtQuick
import QtQuick.Controls

// An error text.
Label {
    wrapMode: Text.Wrap
    color: Thema.foutKleur
}
