import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvaris.Wizard.Modellen

// One protected folder and the PIN that opens it.
GridLayout {
    id: map
    required property BeveiligdeMapRij rij
    required property WizardViewModel wizard
    columns: 2
    columnSpacing: 0
    rowSpacing: 0
    Label {
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.topMargin: 4
        Layout.alignment: Qt.AlignVCenter
        wrapMode: Text.Wrap
        text: map.rij.naam
    }
    TextField {
        objectName: "PincodeVeld"
        Layout.preferredWidth: 160
        Layout.rightMargin: 12
        Layout.topMargin: 4
        echoMode: TextInput.Password
        passwordCharacter: "\u25CF"
        maximumLength: 4
        placeholderText: map.wizard.teksten.pincodeWatermerk
        text: map.rij.pincode
        onTextEdited: map.rij.pincode = text
    }
    Item {
        Layout.preferredWidth: 0
        Layout.preferredHeight: 0
    }
    Uitleg {
        Layout.preferredWidth: 160
        Layout.rightMargin: 12
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        visible: map.rij.isOnvolledig
        text: map.wizard.teksten.pincodeOnvolledig
    }
}
