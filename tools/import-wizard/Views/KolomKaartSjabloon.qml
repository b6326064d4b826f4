import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvaris.Wizard.Modellen

// One column of a text file: its heading, the kind of field it holds and its
// first values.
Paneel {
    id: kaart
    objectName: "KolomKaart"
    required property TekstKolomWeergave rij
    required property WizardViewModel wizard
    width: Math.max(170, Math.min(220, implicitWidth))
    ColumnLayout {
        Layout.fillHeight: false
        width: kaart.availableWidth
        spacing: 6
        Kop {
            Layout.fillWidth: true
            text: kaart.rij.kop
        }
        Keuzelijst {
            objectName: "VeldSoortKeuze"
            Layout.fillWidth: true
            model: kaart.rij.veldSoortOpties
            textRole: "naam"
            valueRole: "soort"
            // Found again when the options are replaced (a language switch).
            currentIndex: count > 0 ? indexOfValue(kaart.rij.soort) : -1
            onActivated: kaart.rij.soort = currentValue
        }
        Vinkvak {
            id: omkeren
            objectName: "OmkerenTeken"
            Layout.fillWidth: true
            visible: kaart.rij.toontOmkerenTeken
            // The label wraps: unwrapped it would widen the card past its
            // largest width.
            contentItem: Label {
                leftPadding: omkeren.indicator.width + omkeren.spacing
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                text: omkeren.text
            }
            text: kaart.wizard.teksten.toewijzingOmkerenTekenLabel
            checked: kaart.rij.omkerenTeken
            onToggled: kaart.rij.omkerenTeken = checked
        }
        Scheiding {}
        Repeater {
            model: kaart.rij.voorbeeldwaarden
            Uitleg {
                objectName: "Voorbeeldwaarde"
                required property string modelData
                Layout.fillWidth: true
                text: modelData
                // Wrapped text elides only with a line limit.
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
    }
}
