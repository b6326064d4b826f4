import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvaris.Wizard.Modellen
import "Zicht.js" as Zicht

// Who asked each chart's question.
ColumnLayout {
    id: pagina
    required property WizardViewModel wizard
    readonly property VragenstellerStap stap: wizard.vragensteller
    readonly property ImportTekstenObject teksten: wizard.teksten
    spacing: 0
    Uitleg {
        Layout.fillWidth: true
        Layout.bottomMargin: 14
        text: pagina.teksten.vragenstellerUitleg
    }
    StapFout {
        Layout.fillWidth: true
        Layout.bottomMargin: visible ? 14 : 0
        stap: pagina.stap
    }
    ColumnLayout {
        Layout.preferredWidth: 640
        Layout.maximumWidth: 640
        Layout.fillHeight: true
        spacing: 0
        ColumnLayout {
            Layout.fillHeight: false
            Layout.fillWidth: true
            Layout.bottomMargin: 10
            spacing: 8
            Uitleg {
                Layout.fillWidth: true
                visible: pagina.stap.vragenstellerVeelUurhoeken
                text: pagina.stap.vragenstellerVeelUurhoekenTekst
            }
            Opdrachtknop {
                Layout.alignment: Qt.AlignLeft
                visible: pagina.stap.vragenstellerVeelUurhoeken
                text: pagina.teksten.vragenstellerAllesVoorgesteld
                opdracht: pagina.wizard.vragenstellerAllesVoorgesteldCommand
            }
            FoutTekst {
                objectName: "VragenstellerNogTeKiezen"
                Layout.fillWidth: true
                visible: pagina.stap.heeftVragenstellerNogTeKiezenTekst
                text: pagina.stap.vragenstellerNogTeKiezenTekst
            }
        }
        ColumnLayout {
            Layout.fillHeight: false
            Layout.fillWidth: true
            Layout.bottomMargin: 10
            spacing: 4
            Kop {
                Layout.fillWidth: true
                text: pagina.teksten.vragenstellerZoekLabel
            }
            Invoerveld {
                Layout.fillWidth: true
                placeholderText: pagina.teksten.vragenstellerZoekLabel
                text: pagina.stap.vragenstellerZoekTekst
                onTextEdited: pagina.stap.vragenstellerZoekTekst = text
            }
            Uitleg {
                objectName: "VragenstellerZoekMeer"
                Layout.fillWidth: true
                visible: pagina.stap.heeftVragenstellerZoekMeerTekst
                text: pagina.stap.vragenstellerZoekMeerTekst
            }
            Uitleg {
                Layout.fillWidth: true
                visible: pagina.stap.vragenstellerZoekGeenResultaat
                text: pagina.teksten.vragenstellerZoekGeenResultaat
            }
        }
        // A plain column of cards: it makes only the visible rows and never
        // paints a row as selected.
        ListView {
            id: vragenstellers
            objectName: "VragenstellerLijst"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 10
            highlight: null
            model: pagina.stap.vragenstellers
            // Tab goes on into rows below the visible ones; they are made
            // as the list scrolls to them.
            readonly property Item focusItem: Window.activeFocusItem
            onFocusItemChanged: Zicht.houdInZicht(vragenstellers, focusItem)
            delegate: VragenstellerRijSjabloon {
                width: ListView.view.width
                wizard: pagina.wizard
            }
            ScrollBar.vertical: ScrollBar {
                policy: size < 1 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }
        }
    }
}
