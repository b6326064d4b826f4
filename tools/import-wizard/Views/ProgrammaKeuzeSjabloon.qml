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
    // On the chosen program's highlight the texts take the highlight's text
    // colour, undimmed: dimmed, it would fall below 4.5:1 there.
    readonly property color tekstKleur: highlighted ? palette.highlightedText : palette.windowText
    readonly property color focusRandKleur: highlighted ? palette.highlightedText : Thema.focusRand
    contentItem: ColumnLayout {
        spacing: 3
        Kop {
            Layout.fillWidth: true
            color: keuze.tekstKleur
            text: keuze.rij.naam
        }
        Uitleg {
            Layout.fillWidth: true
            color: keuze.tekstKleur
            opacity: keuze.highlighted ? 1.0 : 0.75
            text: keuze.rij.toelichting
        }
    }
}
