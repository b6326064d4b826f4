import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvaris.Wizard.Modellen

// One order of day, month and year to choose, with an example date.
ColumnLayout {
    id: optie
    required property TekstDatumVolgordeWeergave rij
    // One group across every option of the list.
    required property ButtonGroup groep
    spacing: 2
    Keuzerondje {
        objectName: "DatumOptie"
        Layout.topMargin: 4
        ButtonGroup.group: optie.groep
        text: optie.rij.label
        checked: optie.rij.isGekozen
        onToggled: optie.rij.isGekozen = checked
    }
    Uitleg {
        Layout.fillWidth: true
        Layout.leftMargin: 26
        Layout.bottomMargin: 4
        text: optie.rij.voorbeeld
    }
}
