import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvaris.Wizard.Modellen

// The program the data comes from.
ColumnLayout {
    id: pagina
    required property WizardViewModel wizard
    spacing: 0
    Uitleg {
        Layout.fillWidth: true
        Layout.bottomMargin: 14
        text: pagina.wizard.teksten.programmaUitleg
    }
    ListView {
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        activeFocusOnTab: true
        model: pagina.wizard.programma.programmas
        delegate: ProgrammaKeuzeSjabloon {
            width: ListView.view.width
            highlighted: rij.sleutel === pagina.wizard.programma.gekozenProgramma
            onClicked: pagina.wizard.programma.gekozenProgramma = rij.sleutel
        }
    }
}
