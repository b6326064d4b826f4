import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvaris.Wizard.Modellen

// One program to choose: its name and what it is.
ItemDelegate {
    id: keuze
    objectName: "ProgrammaKeuze"
    required property ProgrammaKeuze rij
    // A choice, not a row of a list: Tab reaches it as it reaches a button.
    focusPolicy: Qt.StrongFocus
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    leftPadding: 2
    topPadding: 6
    rightPadding: 2
    bottomPadding: 6
    contentItem: ColumnLayout {
        spacing: 3
        Kop {
            Layout.fillWidth: true
            text: keuze.rij.naam
        }
        Uitleg {
            Layout.fillWidth: true
            text: keuze.rij.toelichting
        }
    }
}
