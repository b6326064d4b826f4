import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvaris.Wizard.Modellen

// The import while it runs, then its report.
ColumnLayout {
    id: pagina
    required property WizardViewModel wizard
    readonly property UitvoerenStap stap: wizard.uitvoeren
    readonly property ImportTekstenObject teksten: wizard.teksten
    spacing: 0
    StapFout {
        Layout.fillWidth: true
        Layout.bottomMargin: visible ? 12 : 0
        stap: pagina.stap
    }
    ColumnLayout {
        Layout.fillHeight: false
        Layout.fillWidth: true
        Layout.bottomMargin: 12
        spacing: 10
        visible: pagina.wizard.isBezig
        Kop {
            Layout.fillWidth: true
            text: pagina.teksten.bezigMetImporteren
        }
        ProgressBar {
            Layout.fillWidth: true
            indeterminate: true
        }
        Uitleg {
            Layout.fillWidth: true
            text: pagina.teksten.bezigUitleg
        }
    }
    Paneel {
        Layout.fillWidth: true
        Layout.fillHeight: true
        padding: 0
        visible: pagina.stap.isVoltooid
        Rolvlak {
            id: rapportScroll
            objectName: "RapportScroll"
            anchors.fill: parent
            contentWidth: availableWidth
            TextArea {
                objectName: "Rapport"
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                padding: 12
                font: Thema.vasteBreedte
                background: null
                text: pagina.stap.rapport
            }
        }
    }
    ColumnLayout {
        Layout.fillHeight: false
        Layout.fillWidth: true
        Layout.topMargin: 12
        spacing: 8
        visible: pagina.stap.isVoltooid
        Opdrachtknop {
            objectName: "RapportOpslaanKnop"
            Layout.alignment: Qt.AlignLeft
            text: pagina.teksten.rapportOpslaan
            opdracht: pagina.wizard.rapportOpslaanCommand
        }
        FoutTekst {
            Layout.fillWidth: true
            visible: pagina.stap.heeftRapportOpslaanFout
            text: pagina.stap.rapportOpslaanFoutTekst
        }
    }
}
