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
    Invoerveld {
        objectName: "PincodeVeld"
        Layout.preferredWidth: 160
        Layout.rightMargin: 12
        Layout.topMargin: 4
        echoMode: TextInput.Password
        passwordCharacter: "\u25CF"
        maximumLength: 4
        // A PIN is digits only: anything else never reaches the row.
        validator: RegularExpressionValidator {
            regularExpression: /[0-9]{0,4}/
        }
        inputMethodHints: Qt.ImhDigitsOnly
        placeholderText: map.wizard.teksten.pincodeWatermerk
        text: map.rij.pincode
        onTextEdited: map.rij.pincode = text
    }
    Item {
        Layout.preferredWidth: 0
        Layout.preferredHeight: 0
    }
    // Its room is kept while it is hidden: a row that grew on the first key
    // would move the rows below it under the pointer.
    Item {
        Layout.preferredWidth: 160
        Layout.rightMargin: 12
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        implicitHeight: onvolledig.implicitHeight
        Uitleg {
            id: onvolledig
            objectName: "PincodeOnvolledig"
            width: parent.width
            visible: map.rij.isOnvolledig
            text: map.wizard.teksten.pincodeOnvolledig
        }
    }
}
