import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvaris.Wizard.Modellen

// The import wizard's view: the pages, the busy footer and the navigation.
// Every page lives as long as the view; only the current one is shown, so the
// sections the user opened and the scroll positions stay as they were.
Pane {
    id: control
    required property WizardViewModel wizard
    readonly property ImportTekstenObject teksten: wizard.teksten
    padding: 0
    // The controls follow the theme's variant as the view's own colours do.
    palette: ThemaPalet.palet
    // The focus frame of the wizard's controls is its own, in any host.
    readonly property bool heeftFocusRand: true

    LinkOpenerRegel {
        wizard: control.wizard
        besturing: control
    }

    ColumnLayout {
        Layout.fillHeight: false
        anchors.fill: parent
        spacing: 0

        Item {
            objectName: "PaginaGebied"
            Layout.fillWidth: true
            Layout.fillHeight: true
            enabled: control.wizard.stapInhoudIsAan

            ProgrammaPagina {
                objectName: "ProgrammaPagina"
                anchors.fill: parent
                visible: control.wizard.isProgramma
                wizard: control.wizard
            }
            BronPagina {
                objectName: "BronPagina"
                anchors.fill: parent
                visible: control.wizard.isBron
                wizard: control.wizard
            }
            ToewijzingPagina {
                objectName: "ToewijzingPagina"
                anchors.fill: parent
                visible: control.wizard.isToewijzing
                wizard: control.wizard
            }
            AnalysePagina {
                objectName: "AnalysePagina"
                anchors.fill: parent
                visible: control.wizard.isAnalyse
                wizard: control.wizard
            }
            PincodesPagina {
                objectName: "PincodesPagina"
                anchors.fill: parent
                visible: control.wizard.isPincodes
                wizard: control.wizard
            }
            VragenstellerPagina {
                objectName: "VragenstellerPagina"
                anchors.fill: parent
                visible: control.wizard.isVragensteller
                wizard: control.wizard
            }
            DoelPagina {
                objectName: "DoelPagina"
                anchors.fill: parent
                visible: control.wizard.isDoel
                wizard: control.wizard
            }
            UitvoerenPagina {
                objectName: "UitvoerenPagina"
                anchors.fill: parent
                visible: control.wizard.isUitvoeren
                wizard: control.wizard
            }
        }

        RowLayout {
            Layout.fillHeight: false
            objectName: "BezigVoet"
            Layout.fillWidth: true
            Layout.topMargin: 12
            visible: control.wizard.kanAnnuleren
            spacing: 0
            ColumnLayout {
                Layout.fillHeight: false
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 6
                Label {
                    Layout.fillWidth: true
                    text: control.wizard.bezigTekst
                }
                ProgressBar {
                    Layout.fillWidth: true
                    from: 0
                    to: 1
                    value: control.wizard.voortgangAandeel
                    indeterminate: control.wizard.voortgangIsOnbepaald
                }
                Uitleg {
                    Layout.fillWidth: true
                    visible: control.wizard.sluitenTegengehouden
                    text: control.wizard.sluitWachtTekst
                }
            }
            Opdrachtknop {
                objectName: "AnnuleerKnop"
                Layout.leftMargin: 12
                Layout.alignment: Qt.AlignVCenter
                text: control.teksten.annuleren
                opdracht: control.wizard.annuleerCommand
            }
        }

        RowLayout {
            Layout.fillHeight: false
            Layout.fillWidth: true
            Layout.topMargin: 18
            spacing: 0
            Opdrachtknop {
                objectName: "TerugKnop"
                text: control.teksten.vorige
                opdracht: control.wizard.terugCommand
                enabled: control.wizard.kanTerug && opdracht.kanUitvoeren
            }
            Item {
                Layout.fillWidth: true
            }
            Opdrachtknop {
                objectName: "VooruitKnop"
                Layout.minimumWidth: 130
                highlighted: true
                text: control.wizard.vooruitTekst
                opdracht: control.wizard.vooruitCommand
                enabled: control.wizard.kanVooruit && opdracht.kanUitvoeren
            }
        }
    }

    FocusRand {
        bereik: control
    }
}
