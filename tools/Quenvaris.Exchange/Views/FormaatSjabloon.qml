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
    // The list has no background of its own: only the chosen item, the one
    // under the pointer and the one with the keyboard focus are marked.
    background: Rectangle {
        color: keuze.highlighted ? keuze.palette.highlight
                               : Qt.rgba(keuze.palette.highlight.r, keuze.palette.highlight.g,
                                         keuze.palette.highlight.b, keuze.hovered || keuze.visualFocus ? 0.15 : 0)
    }
    // On the chosen item's background the texts take the highlight's text
    // colour, undimmed: dimmed, they would fall below 4.5:1 there.
    readonly property color tekstKleur: highlighted ? palette.highlightedText : palette.windowText
    readonly property color focusRandKleur: highlighted ? palette.highlightedText : Thema.focusRand
    contentItem: ColumnLayout {
        spacing: 3
        Kop {
            color: keuze.tekstKleur
            Layout.fillWidth: true
            text: keuze.rij.naam
        }
        Uitleg {
            color: keuze.tekstKleur
            opacity: keuze.highlighted ? 1.0 : 0.75
            Layout.fillWidth: true
            text: keuze.rij.toelichting
        }
    }
}
