import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvaris.Wizard.Modellen

// One chart whose querent is to be chosen: an existing person, a new one or
// none.
Paneel {
    id: kaart
    objectName: "VragenstellerRij"
    required property VragenstellerRij rij
    required property WizardViewModel wizard
    readonly property ImportTekstenObject teksten: wizard.teksten
    ColumnLayout {
        Layout.fillHeight: false
        width: kaart.availableWidth
        spacing: 8
        enabled: kaart.rij.isBewerkbaar
        Kop {
            Layout.fillWidth: true
            text: kaart.rij.titel
        }
        Uitleg {
            Layout.fillWidth: true
            visible: kaart.rij.heeftVraag
            text: kaart.rij.vraag
        }
        // The three choices of one row exclude each other, and nothing else.
        ButtonGroup {
            id: keuze
        }
        GridLayout {
            Layout.fillHeight: false
            Layout.fillWidth: true
            columns: 2
            rowSpacing: 6
            Keuzerondje {
                objectName: "BestaandeKeuze"
                Layout.preferredWidth: 180
                ButtonGroup.group: keuze
                text: kaart.teksten.vragenstellerBestaande
                checked: kaart.rij.isBestaande
                onToggled: kaart.rij.isBestaande = checked
            }
            Keuzelijst {
                Layout.fillWidth: true
                enabled: kaart.rij.isBestaande
                model: kaart.rij.kandidaten
                textRole: "weergave"
                valueRole: "kandidaat"
                displayText: currentIndex < 0 ? kaart.teksten.vragenstellerKiesWatermerk : currentText
                // Found again when the candidates are replaced.
                currentIndex: count > 0 ? indexOfValue(kaart.rij.gekozenKandidaat) : -1
                onActivated: kaart.rij.gekozenKandidaat = currentValue
                delegate: KandidaatSjabloon {
                    width: ListView.view ? ListView.view.width : implicitWidth
                }
            }
            Keuzerondje {
                objectName: "NieuweKeuze"
                Layout.preferredWidth: 180
                ButtonGroup.group: keuze
                text: kaart.teksten.vragenstellerNieuwe
                checked: kaart.rij.isNieuwe
                onToggled: kaart.rij.isNieuwe = checked
            }
            Invoerveld {
                objectName: "NieuweNaam"
                Layout.fillWidth: true
                enabled: kaart.rij.isNieuwe
                placeholderText: kaart.teksten.vragenstellerNaamWatermerk
                text: kaart.rij.nieuweNaam
                onTextEdited: kaart.rij.nieuweNaam = text
            }
            Keuzerondje {
                objectName: "OverslaanKeuze"
                Layout.columnSpan: 2
                ButtonGroup.group: keuze
                text: kaart.teksten.vragenstellerOverslaan
                checked: kaart.rij.isOverslaan
                onToggled: kaart.rij.isOverslaan = checked
            }
        }
        FoutTekst {
            Layout.fillWidth: true
            visible: !kaart.rij.isBruikbaar
            text: kaart.teksten.vragenstellerOnvolledig
        }
        Vinkvak {
            visible: kaart.rij.heeftVolgende
            text: kaart.teksten.vragenstellerVoorAlleVolgende
            checked: kaart.rij.voorAlleVolgende
            onToggled: kaart.rij.voorAlleVolgende = checked
        }
    }
}
