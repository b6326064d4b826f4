import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvaris.Wizard.Modellen

// The database the charts go into, and whether it can take them now.
ColumnLayout {
    id: pagina
    required property WizardViewModel wizard
    readonly property DoelStap stap: wizard.doel
    readonly property ImportTekstenObject teksten: wizard.teksten
    spacing: 14
    Uitleg {
        Layout.fillWidth: true
        text: pagina.teksten.doelUitleg
    }
    RowLayout {
        Layout.fillHeight: false
        Layout.fillWidth: true
        spacing: 0
        Invoerveld {
            objectName: "DoelPad"
            Layout.fillWidth: true
            placeholderText: pagina.teksten.doelWatermerk
            text: pagina.stap.doelDatabase
            onTextEdited: pagina.stap.doelDatabase = text
        }
        Opdrachtknop {
            objectName: "BladerenDoelKnop"
            Layout.leftMargin: 8
            text: pagina.teksten.bladeren
            opdracht: pagina.wizard.bladerenDoelCommand
        }
    }
    // A failure of the page's own work, where the user is looking.
    FoutTekst {
        objectName: "DoelFoutTekst"
        Layout.fillWidth: true
        visible: text !== ""
        text: pagina.stap.foutTekst
    }
    Paneel {
        Layout.fillWidth: true
        ColumnLayout {
            Layout.fillHeight: false
            width: parent.width
            spacing: 10
            // Until the newest path is checked, the findings of an older one
            // are not shown.
            Uitleg {
                objectName: "DoelControle"
                Layout.fillWidth: true
                visible: pagina.stap.doelWordtGecontroleerd
                text: pagina.stap.doelControleTekst
            }
            // Each status is one text in one of two colours.
            GoedTekst {
                Layout.fillWidth: true
                visible: !pagina.stap.doelWordtGecontroleerd && pagina.stap.doelIsGeschikt
                text: pagina.stap.doelToelichting
            }
            FoutTekst {
                Layout.fillWidth: true
                visible: !pagina.stap.doelWordtGecontroleerd && !pagina.stap.doelIsGeschikt
                text: pagina.stap.doelToelichting
            }
            GoedTekst {
                Layout.fillWidth: true
                visible: !pagina.stap.doelWordtGecontroleerd && !pagina.stap.doelHeeftRuimteTekort
                text: pagina.stap.doelRuimteToelichting
            }
            FoutTekst {
                Layout.fillWidth: true
                visible: !pagina.stap.doelWordtGecontroleerd && pagina.stap.doelHeeftRuimteTekort
                text: pagina.stap.doelRuimteToelichting
            }
            Scheiding {}
            RowLayout {
                Layout.fillHeight: false
                Layout.fillWidth: true
                GoedTekst {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    visible: !pagina.stap.quenvarisDraait
                    text: pagina.stap.quenvarisToelichting
                }
                FoutTekst {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    visible: pagina.stap.quenvarisDraait
                    text: pagina.stap.quenvarisToelichting
                }
                Opdrachtknop {
                    text: pagina.teksten.opnieuwControleren
                    opdracht: pagina.wizard.controleerOfQuenvarisDraaitCommand
                }
            }
        }
    }
    // What Import will write into this target, as its report will give it.
    Label {
        objectName: "DoelOverzicht"
        Layout.fillWidth: true
        visible: text !== ""
        wrapMode: Text.Wrap
        font.bold: true
        text: pagina.stap.overzichtTekst
    }
    Uitleg {
        objectName: "DoelOverzichtBeveiligd"
        Layout.fillWidth: true
        visible: text !== ""
        text: pagina.stap.overzichtBeveiligd
    }
    // Without a finished dry run Import stays off: the analysis says why.
    FoutTekst {
        objectName: "DoelPlanFout"
        Layout.fillWidth: true
        visible: !pagina.wizard.heeftPlan && text !== ""
        text: pagina.wizard.analyse.planSamenvatting
    }
    // A change of target can drop querent choices; forward waits for them.
    FoutTekst {
        objectName: "DoelNogTeKiezen"
        Layout.fillWidth: true
        visible: pagina.wizard.vragensteller.heeftVragenstellerNogTeKiezenTekst
        text: pagina.wizard.vragensteller.vragenstellerNogTeKiezenTekst
    }
    Uitleg {
        Layout.fillWidth: true
        text: pagina.teksten.tijdensImportGeslotenUitleg
    }
    Item {
        Layout.fillHeight: true
    }
}
