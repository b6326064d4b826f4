import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvaris.Wizard.Modellen
import "Zicht.js" as Zicht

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

    // After a change of step (Next's work done, or Back) the keyboard starts
    // on the new page's first control: the button that was pressed may have
    // gone or been switched off, and the focus with it.
    Connections {
        target: control.wizard
        function onStapChanged() {
            Qt.callLater(control.focusOpPagina)
        }
    }
    function focusOpPagina() {
        // Called later: the view may have gone meanwhile, or a dialog
        // over it may have taken the keyboard.
        if (!paginaGebied || !Zicht.magFocusNemen(control, control.Window.activeFocusItem))
            return
        const paginas = paginaGebied.children
        for (let i = 0; i < paginas.length; ++i)
            if (paginas[i].visible && Zicht.focusOpEerste(paginas[i]))
                return
    }

    ColumnLayout {
        Layout.fillHeight: false
        anchors.fill: parent
        spacing: 0

        Item {
            id: paginaGebied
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
            // The pages of text and controls (here and below) grow with
            // their texts and the language: at a small size they scroll.
            Rolvlak {
                id: bronScroll
                objectName: "BronScroll"
                anchors.fill: parent
                visible: control.wizard.isBron
                contentWidth: availableWidth
                BronPagina {
                    objectName: "BronPagina"
                    width: bronScroll.availableWidth
                    wizard: control.wizard
                }
            }
            ToewijzingPagina {
                objectName: "ToewijzingPagina"
                anchors.fill: parent
                visible: control.wizard.isToewijzing
                wizard: control.wizard
            }
            Rolvlak {
                id: analyseScroll
                objectName: "AnalyseScroll"
                anchors.fill: parent
                visible: control.wizard.isAnalyse
                contentWidth: availableWidth
                AnalysePagina {
                    objectName: "AnalysePagina"
                    width: analyseScroll.availableWidth
                    wizard: control.wizard
                }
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
            Rolvlak {
                id: doelScroll
                objectName: "DoelScroll"
                anchors.fill: parent
                visible: control.wizard.isDoel
                contentWidth: availableWidth
                DoelPagina {
                    objectName: "DoelPagina"
                    width: doelScroll.availableWidth
                    wizard: control.wizard
                }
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
            // The export's Back and Next share this place and size
            // (the main window's footer).
            Opdrachtknop {
                objectName: "TerugKnop"
                Layout.minimumWidth: 130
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
