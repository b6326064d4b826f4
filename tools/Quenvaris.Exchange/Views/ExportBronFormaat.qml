import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvaris.Exchange.Modellen
import "qrc:/Quenvaris/Wizard"

// Export step 1: the source database, the format, and the format's options
// (the delimiter of the text format; the receiver and house system of the
// exchange format).
Rolvlak {
    id: stap
    objectName: "BronFormaatScroll"
    required property HoofdViewModel hoofd
    readonly property ExchangeTekstenObject tekst: hoofd.exchangeTeksten
    contentWidth: availableWidth

    ColumnLayout {
        width: stap.availableWidth
        spacing: 16

        Paneel {
            objectName: "BronBlok"
            Layout.fillWidth: true
            ColumnLayout {
                width: parent.width
                spacing: 6
                Kop {
                    Layout.fillWidth: true
                    text: stap.tekst.bronKop
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Label {
                        objectName: "DatabasePad"
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                        wrapMode: Text.WrapAnywhere
                        text: stap.hoofd.databasePad
                    }
                    Opdrachtknop {
                        objectName: "HerlaadKnop"
                        Layout.leftMargin: 8
                        text: stap.tekst.herlaadBronKnop
                        opdracht: stap.hoofd.herlaadBronCommand
                    }
                }
                Uitleg {
                    objectName: "DatabaseToestand"
                    Layout.fillWidth: true
                    text: stap.hoofd.databaseToestand
                }
            }
        }

        ColumnLayout {
            objectName: "FormaatBlok"
            Layout.fillWidth: true
            spacing: 6
            Kop {
                Layout.fillWidth: true
                text: stap.tekst.formaatKop
            }
            ListView {
                objectName: "Formaten"
                Layout.fillWidth: true
                Layout.preferredHeight: contentHeight
                interactive: false
                model: stap.hoofd.formaten
                Accessible.name: stap.tekst.formaatKop
                delegate: FormaatSjabloon {
                    width: ListView.view.width
                    highlighted: rij === stap.hoofd.gekozenFormaat
                    onClicked: stap.hoofd.gekozenFormaat = rij
                }
            }
        }

        ColumnLayout {
            objectName: "ScheidingstekenBlok"
            Layout.fillWidth: true
            visible: stap.hoofd.isTekstFormaat
            spacing: 6
            Kop {
                Layout.fillWidth: true
                text: stap.tekst.scheidingstekenKop
            }
            Uitleg {
                Layout.fillWidth: true
                text: stap.tekst.scheidingstekenUitleg
            }
            ListView {
                objectName: "Scheidingstekens"
                Layout.fillWidth: true
                Layout.preferredHeight: contentHeight
                interactive: false
                model: stap.hoofd.scheidingstekens
                Accessible.name: stap.tekst.scheidingstekenKop
                delegate: ScheidingstekenSjabloon {
                    width: ListView.view.width
                    highlighted: rij === stap.hoofd.gekozenScheidingsteken
                    onClicked: stap.hoofd.gekozenScheidingsteken = rij
                }
            }
        }

        ColumnLayout {
            objectName: "ZodxBlok"
            Layout.fillWidth: true
            visible: stap.hoofd.isZodxFormaat
            spacing: 10

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                AbstractButton {
                    id: informatie
                    objectName: "ZodxInformatieKnop"
                    Layout.alignment: Qt.AlignLeft
                    padding: 0
                    enabled: stap.hoofd.openZodxInformatieCommand.kanUitvoeren
                    onClicked: stap.hoofd.openZodxInformatieCommand.voerUit()
                    Accessible.role: Accessible.Link
                    Accessible.name: stap.hoofd.teksten.zodxInformatieLink
                    background: Rectangle {
                        color: "transparent"
                        border.width: informatie.visualFocus ? 1 : 0
                        border.color: informatie.palette.highlight
                    }
                    contentItem: Label {
                        text: stap.hoofd.teksten.zodxInformatieLink
                        font.underline: true
                        color: informatie.palette.link
                    }
                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                }
                FoutTekst {
                    objectName: "ZodxLinkFout"
                    Layout.fillWidth: true
                    visible: stap.hoofd.zodxLinkMislukt
                    text: stap.hoofd.zodxLinkFout
                }
            }

            ColumnLayout {
                objectName: "DoelgroepBlok"
                Layout.fillWidth: true
                spacing: 6
                Kop {
                    Layout.fillWidth: true
                    text: stap.tekst.doelgroepKop
                }
                Uitleg {
                    Layout.fillWidth: true
                    text: stap.tekst.doelgroepUitleg
                }
                ButtonGroup {
                    id: doelgroep
                }
                Keuzerondje {
                    objectName: "AndereQuenvarisKeuze"
                    ButtonGroup.group: doelgroep
                    text: stap.tekst.doelgroepQuenvarisLabel
                    checked: stap.hoofd.isAndereQuenvarisInstallatie
                    onToggled: stap.hoofd.isAndereQuenvarisInstallatie = checked
                }
                Keuzerondje {
                    objectName: "AnderProgrammaKeuze"
                    ButtonGroup.group: doelgroep
                    text: stap.tekst.doelgroepAnderProgrammaLabel
                    checked: stap.hoofd.isAnderProgramma
                    onToggled: stap.hoofd.isAnderProgramma = checked
                }
            }

            ColumnLayout {
                objectName: "HuizenSysteemBlok"
                Layout.fillWidth: true
                Layout.leftMargin: 20
                visible: stap.hoofd.isAnderProgramma
                spacing: 10

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    Kop {
                        Layout.fillWidth: true
                        text: stap.tekst.huizenSysteemKop
                    }
                    Uitleg {
                        Layout.fillWidth: true
                        text: stap.tekst.huizenSysteemUitleg
                    }
                    HuizenSysteemKeuze {
                        objectName: "HuizenSysteem"
                        Layout.alignment: Qt.AlignLeft
                        Layout.minimumWidth: 200
                        opties: stap.hoofd.huizenSystemen
                        gekozen: stap.hoofd.gekozenHuizenSysteem
                        onGekozenGewijzigd: rij => stap.hoofd.gekozenHuizenSysteem = rij
                        Accessible.name: stap.tekst.huizenSysteemKop
                    }
                    Uitleg {
                        objectName: "HuizenSysteemTerugval"
                        Layout.fillWidth: true
                        visible: stap.hoofd.huizenSysteemStandaardTerugvalZichtbaar
                        font.italic: true
                        text: stap.tekst.huizenSysteemStandaardTerugvalMelding
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    ButtonGroup {
                        id: granulariteit
                    }
                    Keuzerondje {
                        objectName: "AllesKeuze"
                        ButtonGroup.group: granulariteit
                        text: stap.tekst.huizenSysteemAllesLabel
                        checked: stap.hoofd.isEenSysteemVoorAlles
                        onToggled: stap.hoofd.isEenSysteemVoorAlles = checked
                    }
                    Keuzerondje {
                        objectName: "PerSoortKeuze"
                        ButtonGroup.group: granulariteit
                        text: stap.tekst.huizenSysteemPerSoortLabel
                        checked: stap.hoofd.isPerKaartsoort
                        onToggled: stap.hoofd.isPerKaartsoort = checked
                    }
                    Keuzerondje {
                        objectName: "PerKaartKeuze"
                        ButtonGroup.group: granulariteit
                        text: stap.tekst.huizenSysteemPerKaartLabel
                        checked: stap.hoofd.isPerKaart
                        onToggled: stap.hoofd.isPerKaart = checked
                    }
                }

                ColumnLayout {
                    objectName: "PerSoortBlok"
                    Layout.fillWidth: true
                    Layout.leftMargin: 20
                    visible: stap.hoofd.isPerKaartsoort
                    spacing: 6
                    Kop {
                        Layout.fillWidth: true
                        text: stap.tekst.huizenSysteemPerSoortKop
                    }
                    Uitleg {
                        Layout.fillWidth: true
                        text: stap.tekst.huizenSysteemPerSoortUitleg
                    }
                    LijstPaneel {
                        objectName: "PerSoortLijst"
                        Layout.fillWidth: true
                        maximumHoogte: 220
                        model: stap.hoofd.huizenSysteemSoorten
                        delegate: KaartsoortRijSjabloon {
                            width: ListView.view.width
                        }
                    }
                }

                ColumnLayout {
                    objectName: "PerKaartBlok"
                    Layout.fillWidth: true
                    Layout.leftMargin: 20
                    visible: stap.hoofd.isPerKaart
                    spacing: 6
                    Kop {
                        Layout.fillWidth: true
                        text: stap.tekst.huizenSysteemPerKaartKop
                    }
                    Uitleg {
                        Layout.fillWidth: true
                        text: stap.tekst.huizenSysteemPerKaartUitleg
                    }
                    BusyIndicator {
                        objectName: "PerKaartLaden"
                        Layout.alignment: Qt.AlignLeft
                        visible: running
                        running: stap.hoofd.huizenSysteemKaartenLaden
                    }
                    LijstPaneel {
                        objectName: "PerKaartLijst"
                        Layout.fillWidth: true
                        maximumHoogte: 260
                        model: stap.hoofd.huizenSysteemKaarten
                        delegate: KaartRijSjabloon {
                            width: ListView.view.width
                            lijst: stap.hoofd.huizenSysteemKaarten
                        }
                    }
                }
            }
        }
    }
}
