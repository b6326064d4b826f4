import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvaris.Wizard.Modellen

// One program to choose: its name and what it is.
ItemDelegate {
    id: keuze
    required property ProgrammaKeuze rij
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
