import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvaris.Exchange.Modellen
import "qrc:/Quenvaris/Wizard"
import "qrc:/Quenvaris/Wizard/Zicht.js" as Zicht

// The main window's content: the header with the title and the language
// flags, the start, import and export screens on top of each other, the
// footer with the export's navigation, and below it all the wait panel of a
// running export or a read of the database. Every screen and step lives as long as the window; the view
// model's flags decide which one shows. The export's steps are made after
// the window's first frame, in a round of their own.
Pane {
    id: hoofdWeergave
    required property HoofdViewModel model
    // Answers the folder rows' unlock buttons (ontgrendelMap(rij)).
    required property QtObject venster
    readonly property ExchangeTekstenObject tekst: model.exchangeTeksten
    // The controls take the theme's light or dark colours, as the wizard's do.
    palette: ThemaPalet.palet
    readonly property bool heeftFocusRand: true
    padding: 20

    // Set once the window has shown its first frame: the export's steps are made from then on.
    property bool exportVoorbereiden: false
    Connections {
        target: hoofdWeergave.Window.window
        enabled: !hoofdWeergave.exportVoorbereiden
        function onFrameSwapped() {
            hoofdWeergave.exportVoorbereiden = true
        }
    }

    // A screen or export step that has just come up takes the keyboard on
    // its first control; the wizard does the same for its own pages.
    Connections {
        target: hoofdWeergave.model
        function onSchermChanged() {
            Qt.callLater(hoofdWeergave.focusOpScherm)
        }
        function onExportStapChanged() {
            Qt.callLater(hoofdWeergave.focusOpScherm)
        }
    }
    function focusOpScherm() {
        // Not while a dialog over the window has the keyboard.
        if (!Zicht.magFocusNemen(hoofdWeergave, hoofdWeergave.Window.activeFocusItem))
            return
        const stappen = exportLader.item ? exportLader.item.stappen : []
        for (const scherm of [startScroll, ...stappen, importScherm])
            if (scherm && scherm.visible && Zicht.focusOpEerste(scherm))
                return
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            objectName: "Inhoud"
            Layout.fillWidth: true
            Layout.fillHeight: true
            enabled: !hoofdWeergave.model.isExportBezig
            spacing: 0

            RowLayout {
                objectName: "Kopbalk"
                Layout.fillWidth: true
                Layout.bottomMargin: 16
                spacing: 0

                Item {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    implicitHeight: Math.max(titelRichting.implicitHeight, titelExport.implicitHeight,
                                             titelImport.implicitHeight)
                    Kop {
                        id: titelRichting
                        objectName: "TitelRichting"
                        width: parent.width
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: 20
                        visible: hoofdWeergave.model.isRichting
                        text: hoofdWeergave.tekst.kop
                    }
                    Kop {
                        id: titelExport
                        objectName: "TitelExporteren"
                        width: parent.width
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: 20
                        visible: hoofdWeergave.model.isExporteren
                        text: hoofdWeergave.model.exportStapTitel
                    }
                    Kop {
                        id: titelImport
                        objectName: "TitelImporteren"
                        width: parent.width
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: 20
                        visible: hoofdWeergave.model.isImporteren
                        text: hoofdWeergave.model.wizard ? hoofdWeergave.model.wizard.stapTitel : ""
                    }
                }

                RowLayout {
                    objectName: "Vlaggen"
                    Layout.alignment: Qt.AlignVCenter
                    spacing: 6
                    Vlag {
                        objectName: "VlagNederlands"
                        naam: "Nederlands"
                        checked: hoofdWeergave.model.isNederlands
                        onClicked: hoofdWeergave.model.isNederlands = true
                        VlagNederland {}
                    }
                    Vlag {
                        objectName: "VlagEngels"
                        naam: "English"
                        checked: hoofdWeergave.model.isEngels
                        onClicked: hoofdWeergave.model.isEngels = true
                        VlagEngeland {}
                    }
                    Vlag {
                        objectName: "VlagDuits"
                        naam: "Deutsch"
                        checked: hoofdWeergave.model.isDuits
                        onClicked: hoofdWeergave.model.isDuits = true
                        VlagDuitsland {}
                    }
                    Vlag {
                        objectName: "VlagFrans"
                        naam: "Français"
                        checked: hoofdWeergave.model.isFrans
                        onClicked: hoofdWeergave.model.isFrans = true
                        VlagFrankrijk {}
                    }
                }
            }

            // A failure of what the screens wrote or called: the screen keeps
            // its state and says so here, above it.
            FoutTekst {
                objectName: "FoutTekst"
                Layout.fillWidth: true
                Layout.bottomMargin: 8
                visible: text !== ""
                text: hoofdWeergave.model.foutTekst
            }

            Item {
                objectName: "SchermGebied"
                Layout.fillWidth: true
                Layout.fillHeight: true

                // It fits at the smallest size in every language; larger
                // text settings scroll rather than cut it off.
                Rolvlak {
                    id: startScroll
                    objectName: "StartScroll"
                    anchors.fill: parent
                    visible: hoofdWeergave.model.isRichting
                    contentWidth: availableWidth
                    StartScherm {
                        objectName: "StartScherm"
                        width: startScroll.availableWidth
                        hoofd: hoofdWeergave.model
                    }
                }

                Item {
                    id: importScherm
                    objectName: "ImportScherm"
                    anchors.fill: parent
                    visible: hoofdWeergave.model.isImporteren
                    // The wizard's view exists only while there is a wizard,
                    // and gets each new one as it is made: its bindings
                    // never see a missing wizard.
                    Loader {
                        id: wizardLader
                        objectName: "WizardLader"
                        anchors.fill: parent
                        function volg() {
                            if (hoofdWeergave.model.wizard)
                                setSource("qrc:/Quenvaris/Wizard/WizardStappenControl.qml",
                                          { "wizard": hoofdWeergave.model.wizard })
                            else
                                source = ""
                        }
                        Component.onCompleted: volg()
                        Connections {
                            target: hoofdWeergave.model
                            function onWizardChanged() { wizardLader.volg() }
                        }
                    }
                }

                Item {
                    objectName: "ExportScherm"
                    anchors.fill: parent
                    visible: hoofdWeergave.model.isExporteren

                    // Made after the first frame, so that frame waits only for
                    // the start screen; or at once when the export is chosen
                    // before it.
                    Loader {
                        id: exportLader
                        objectName: "ExportLader"
                        anchors.fill: parent
                        active: hoofdWeergave.model.isExporteren || hoofdWeergave.exportVoorbereiden
                        sourceComponent: Item {
                            // The steps, for the focus on the shown one's first control.
                            readonly property var stappen: [stapBronFormaat, stapSelectie, stapUitvoeren]
                            ExportBronFormaat {
                                id: stapBronFormaat
                                objectName: "StapBronFormaat"
                                anchors.fill: parent
                                visible: hoofdWeergave.model.isExportBronFormaat
                                hoofd: hoofdWeergave.model
                            }
                            ExportSelectie {
                                id: stapSelectie
                                objectName: "StapSelectie"
                                anchors.fill: parent
                                visible: hoofdWeergave.model.isExportSelectie
                                hoofd: hoofdWeergave.model
                                venster: hoofdWeergave.venster
                            }
                            ExportUitvoeren {
                                id: stapUitvoeren
                                objectName: "StapUitvoeren"
                                anchors.fill: parent
                                visible: hoofdWeergave.model.isExportUitvoeren
                                hoofd: hoofdWeergave.model
                            }
                        }
                    }
                }
            }

            RowLayout {
                objectName: "Voetbalk"
                Layout.fillWidth: true
                // The place and size of the wizard's Back and Next, so both
                // stay put between the import and the export; and no room
                // of its own where it shows nothing.
                Layout.topMargin: 18
                visible: hoofdWeergave.model.isExporteren
                spacing: 0
                Opdrachtknop {
                    objectName: "VorigeKnop"
                    Layout.minimumWidth: 130
                    visible: hoofdWeergave.model.isExporteren
                    text: hoofdWeergave.tekst.vorige
                    opdracht: hoofdWeergave.model.exportVorigeCommand
                }
                Item {
                    Layout.fillWidth: true
                }
                Opdrachtknop {
                    objectName: "VolgendeKnop"
                    Layout.minimumWidth: 130
                    visible: hoofdWeergave.model.isExporteren
                    // The step decides whether going on makes sense; the
                    // command itself only waits for its previous run.
                    enabled: hoofdWeergave.model.kanExportVolgende && opdracht.kanUitvoeren
                    text: hoofdWeergave.model.exportVolgendeTekst
                    opdracht: hoofdWeergave.model.exportVolgendeCommand
                }
            }
        }

        // Outside the content, so it stays usable while the export disables the rest.
        ColumnLayout {
            objectName: "WachtPaneel"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            Layout.minimumWidth: 280
            Layout.maximumWidth: 520
            Layout.preferredWidth: 520
            // Not while the user is still choosing the file in the save dialog.
            visible: (hoofdWeergave.model.isExportBezig && !hoofdWeergave.venster.kiestExportBestand)
                     || hoofdWeergave.model.isDatabaseLezen
            spacing: 6
            Label {
                objectName: "WachtTekst"
                Layout.fillWidth: true
                visible: hoofdWeergave.model.sluitenTegengehouden
                wrapMode: Text.Wrap
                text: hoofdWeergave.model.exportSluitWachtTekst
            }
            ProgressBar {
                Layout.fillWidth: true
                indeterminate: true
            }
            // A read of the database is not the user's to cancel: Reload starts it anew.
            Opdrachtknop {
                objectName: "AnnuleerKnop"
                visible: hoofdWeergave.model.isExportBezig
                Layout.alignment: Qt.AlignHCenter
                text: hoofdWeergave.tekst.annuleren
                opdracht: hoofdWeergave.model.exportAnnulerenCommand
            }
        }
    }

    FocusRand {
        bereik: hoofdWeergave
    }
}
