import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvaris.Wizard.Modellen

// How a text file is read: character set, delimiter, header line, the kind of
// each column and the date order.
Rolvlak {
    id: pagina
    required property WizardViewModel wizard
    readonly property ToewijzingStap stap: wizard.toewijzing
    readonly property ImportTekstenObject teksten: wizard.teksten
    contentWidth: availableWidth

    ColumnLayout {
        Layout.fillHeight: false
        width: pagina.availableWidth
        spacing: 14
        Uitleg {
            Layout.fillWidth: true
            text: pagina.teksten.toewijzingUitleg
        }
        StapFout {
            Layout.fillWidth: true
            stap: pagina.stap
        }
        Paneel {
            Layout.fillWidth: true
            ColumnLayout {
                Layout.fillHeight: false
                width: parent.width
                spacing: 10
                ColumnLayout {
                    Layout.fillHeight: false
                    Layout.fillWidth: true
                    spacing: 4
                    Kop {
                        Layout.fillWidth: true
                        text: pagina.teksten.toewijzingTekensetKop
                    }
                    RowLayout {
                        Layout.fillHeight: false
                        spacing: 16
                        ButtonGroup {
                            id: tekenset
                        }
                        Keuzerondje {
                            ButtonGroup.group: tekenset
                            text: pagina.teksten.toewijzingTekensetUtf8
                            checked: pagina.stap.tekstIsUtf8
                            onToggled: pagina.stap.tekstIsUtf8 = checked
                        }
                        Keuzerondje {
                            ButtonGroup.group: tekenset
                            text: pagina.teksten.toewijzingTekensetWindows1252
                            checked: pagina.stap.tekstIsWindows1252
                            onToggled: pagina.stap.tekstIsWindows1252 = checked
                        }
                    }
                    Uitleg {
                        Layout.fillWidth: true
                        text: pagina.stap.toewijzingTekensetToelichting
                    }
                }
                Scheiding {}
                ColumnLayout {
                    Layout.fillHeight: false
                    Layout.fillWidth: true
                    spacing: 4
                    Kop {
                        Layout.fillWidth: true
                        text: pagina.teksten.toewijzingScheidingstekenKop
                    }
                    RowLayout {
                        Layout.fillHeight: false
                        spacing: 16
                        ButtonGroup {
                            id: scheidingsteken
                        }
                        Keuzerondje {
                            objectName: "ScheidingstekenKeuze"
                            ButtonGroup.group: scheidingsteken
                            text: pagina.teksten.toewijzingKomma
                            checked: pagina.stap.tekstScheidingIsKomma
                            onToggled: pagina.stap.tekstScheidingIsKomma = checked
                        }
                        Keuzerondje {
                            objectName: "ScheidingstekenKeuze"
                            ButtonGroup.group: scheidingsteken
                            text: pagina.teksten.toewijzingPuntkomma
                            checked: pagina.stap.tekstScheidingIsPuntkomma
                            onToggled: pagina.stap.tekstScheidingIsPuntkomma = checked
                        }
                        Keuzerondje {
                            objectName: "ScheidingstekenKeuze"
                            ButtonGroup.group: scheidingsteken
                            text: pagina.teksten.toewijzingTab
                            checked: pagina.stap.tekstScheidingIsTab
                            onToggled: pagina.stap.tekstScheidingIsTab = checked
                        }
                        // Always shown: hidden with its own flag it could never be chosen.
                        Keuzerondje {
                            objectName: "ScheidingstekenKeuze"
                            ButtonGroup.group: scheidingsteken
                            text: pagina.teksten.toewijzingVasteBreedte
                            checked: pagina.stap.tekstScheidingIsVasteBreedte
                            onToggled: pagina.stap.tekstScheidingIsVasteBreedte = checked
                        }
                    }
                    Invoerveld {
                        Layout.fillWidth: true
                        visible: pagina.stap.tekstScheidingIsVasteBreedte
                        placeholderText: pagina.teksten.toewijzingVasteBreedteWatermerk
                        text: pagina.stap.tekstVasteBreedteInvoer
                        onTextEdited: pagina.stap.tekstVasteBreedteInvoer = text
                    }
                    Uitleg {
                        Layout.fillWidth: true
                        visible: pagina.stap.tekstScheidingIsVasteBreedte
                        text: pagina.teksten.toewijzingVasteBreedteUitleg
                    }
                    FoutTekst {
                        Layout.fillWidth: true
                        visible: pagina.stap.toewijzingScheidingstekenIsOnzeker
                        text: pagina.teksten.toewijzingScheidingstekenOnzeker
                    }
                }
                Scheiding {}
                ColumnLayout {
                    Layout.fillHeight: false
                    Layout.fillWidth: true
                    spacing: 4
                    Vinkvak {
                        text: pagina.teksten.toewijzingKopregelLabel
                        checked: pagina.stap.tekstHeeftKopregel
                        onToggled: pagina.stap.tekstHeeftKopregel = checked
                    }
                    Uitleg {
                        Layout.fillWidth: true
                        Layout.leftMargin: 26
                        text: pagina.teksten.toewijzingKopregelToelichting
                    }
                }
            }
        }
        ColumnLayout {
            Layout.fillHeight: false
            Layout.fillWidth: true
            spacing: 6
            Kop {
                Layout.fillWidth: true
                text: pagina.teksten.toewijzingVoorbeeldKop
            }
            // The cards wrap onto as many rows as they need, so every
            // column is in sight and the page's own scroll bar reaches them
            // all: a row of its own that scrolls sideways hid most of them.
            Flow {
                id: kolommen
                objectName: "KolomKaarten"
                Layout.fillWidth: true
                spacing: 10
                Repeater {
                    model: pagina.stap.tekstKolommen
                    delegate: KolomKaartSjabloon {
                        wizard: pagina.wizard
                    }
                }
            }
        }
        ColumnLayout {
            Layout.fillHeight: false
            Layout.fillWidth: true
            spacing: 6
            visible: pagina.stap.tekstDatumVolgordeMoetBevestigd
            Kop {
                Layout.fillWidth: true
                text: pagina.teksten.toewijzingDatumVolgordeKop
            }
            Uitleg {
                Layout.fillWidth: true
                text: pagina.stap.tekstDatumToelichting
            }
            // One group across every option.
            ButtonGroup {
                id: datumvolgorde
            }
            Repeater {
                model: pagina.stap.tekstDatumOpties
                delegate: DatumOptieSjabloon {
                    Layout.fillWidth: true
                    groep: datumvolgorde
                }
            }
        }
        Paneel {
            Layout.fillWidth: true
            ColumnLayout {
                Layout.fillHeight: false
                width: parent.width
                spacing: 6
                Kop {
                    Layout.fillWidth: true
                    text: pagina.stap.tekstPreviewSamenvatting
                }
                Inklapbaar {
                    objectName: "MeldingenSectie"
                    Layout.fillWidth: true
                    kop: pagina.teksten.toewijzingMeldingenKop
                    aantal: meldingen.count
                    Repeater {
                        id: meldingen
                        model: pagina.stap.tekstMeldingen
                        delegate: MeldingRegelSjabloon {
                            Layout.fillWidth: true
                        }
                    }
                }
            }
        }
    }
}
