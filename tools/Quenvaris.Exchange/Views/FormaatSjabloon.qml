import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvaris.Exchange.Modellen
import "qrc:/Quenvaris/Wizard"

// One export format to choose: its name and what it carries.
ItemDelegate {
    objectName: "FormaatKeuze"
    id: keuze
    required property ExportKeuzeRij rij
    // A choice in the list is a stop of its own for Tab; Space chooses it.
    focusPolicy: Qt.StrongFocus
    leftPadding: 2
    topPadding: 6
    rightPadding: 2
    bottomPadding: 6
    Accessible.name: rij.naam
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
