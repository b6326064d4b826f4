import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvaris.Wizard.Modellen

// The program the data comes from. The few choices stand in one column, each
// reached by Tab and chosen with Space or Enter, as with the mouse.
ColumnLayout {
    id: pagina
    required property WizardViewModel wizard
    spacing: 0
    Uitleg {
        Layout.fillWidth: true
        Layout.bottomMargin: 14
        text: pagina.wizard.teksten.programmaUitleg
    }
    StapFout {
        Layout.fillWidth: true
        Layout.bottomMargin: visible ? 14 : 0
        stap: pagina.wizard.programma
    }
    Rolvlak {
        id: lijst
        objectName: "ProgrammaScroll"
        Layout.fillWidth: true
        Layout.fillHeight: true
        contentWidth: availableWidth
        ColumnLayout {
            width: lijst.availableWidth
            spacing: 0
            Repeater {
                model: pagina.wizard.programma.programmas
                delegate: ProgrammaKeuzeSjabloon {
                    Layout.fillWidth: true
                    highlighted: rij.sleutel === pagina.wizard.programma.gekozenProgramma
                    onClicked: pagina.wizard.programma.gekozenProgramma = rij.sleutel
                }
            }
        }
    }
}
