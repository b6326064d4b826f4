import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvaris.Exchange.Modellen
import "qrc:/Quenvaris/Wizard"

// Export step 2: everything or a selection, the name replacement, the search,
// the folder tree and the persons without a folder; below, always in view,
// the counts and the persons the selection pulls in.
ColumnLayout {
    id: stap
    required property HoofdViewModel hoofd
    required property QtObject venster
    readonly property ExchangeTekstenObject tekst: hoofd.exchangeTeksten
    spacing: 0

    Rolvlak {
        id: scroll
        objectName: "SelectieScroll"
        Layout.fillWidth: true
        Layout.fillHeight: true
        contentWidth: availableWidth

        ColumnLayout {
            width: scroll.availableWidth
            spacing: 14

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 6
                ButtonGroup {
                    id: selectie
                }
                Keuzerondje {
                    objectName: "AllesKeuze"
                    ButtonGroup.group: selectie
                    text: stap.tekst.allesExporterenLabel
                    checked: stap.hoofd.allesExporteren
                    onToggled: stap.hoofd.allesExporteren = checked
                }
                Keuzerondje {
                    objectName: "SelectieKeuze"
                    ButtonGroup.group: selectie
                    text: stap.tekst.eenSelectieLabel
                    checked: stap.hoofd.eenSelectieGekozen
                    onToggled: stap.hoofd.eenSelectieGekozen = checked
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                Vinkvak {
                    objectName: "NamenVervangen"
                    text: stap.tekst.namenVervangenLabel
                    checked: stap.hoofd.namenVervangen
                    onToggled: stap.hoofd.namenVervangen = checked
                }
                Uitleg {
                    Layout.fillWidth: true
                    Layout.leftMargin: 26
                    text: stap.tekst.namenVervangenUitleg
                }
            }

            ColumnLayout {
                objectName: "SelectieBlok"
                Layout.fillWidth: true
                visible: stap.hoofd.eenSelectieGekozen
                enabled: !stap.hoofd.isExportBezig
                spacing: 10

                Kop {
                    Layout.fillWidth: true
                    text: stap.tekst.selectieKop
                }
                Uitleg {
                    Layout.fillWidth: true
                    text: stap.tekst.selectieUitleg
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    Invoerveld {
                        objectName: "ZoekVeld"
                        Layout.fillWidth: true
                        placeholderText: stap.tekst.zoekPersoonLabel
                        text: stap.hoofd.zoekTekst
                        onTextEdited: stap.hoofd.zoekTekst = text
                        Accessible.name: stap.tekst.zoekPersoonLabel
                    }
                    Paneel {
                        objectName: "ZoekResultaten"
                        Layout.fillWidth: true
                        visible: stap.hoofd.heeftZoekResultaten
                        padding: 0
                        implicitHeight: Math.min(resultaten.contentHeight, 180)
                        ListView {
                            id: resultaten
                            anchors.fill: parent
                            clip: true
                            boundsBehavior: Flickable.StopAtBounds
                            model: stap.hoofd.zoekResultaten
                            delegate: PersoonRijSjabloon {}
                            ScrollBar.vertical: ScrollBar {
                                policy: size < 1 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                            }
                        }
                    }
                    Uitleg {
                        objectName: "ZoekGeenResultaat"
                        Layout.fillWidth: true
                        visible: stap.hoofd.zoekGeenResultaat
                        text: stap.tekst.zoekGeenResultaat
                    }
                    Uitleg {
                        objectName: "ZoekMeer"
                        Layout.fillWidth: true
                        visible: stap.hoofd.zoekHeeftMeer
                        text: stap.hoofd.zoekMeerTekst
                    }
                }

                // The tree grows with what is opened: a box of its own would
                // hide the last folders below its edge while the page has room.
                Paneel {
                    objectName: "Mappenboom"
                    Layout.fillWidth: true
                    leftPadding: 10
                    rightPadding: 10
                    bottomPadding: 8
                    topPadding: 8
                    ColumnLayout {
                        width: parent.width
                        spacing: 0
                        Repeater {
                            model: stap.hoofd.selectieMappen
                            delegate: MapRijSjabloon {
                                Layout.fillWidth: true
                                venster: stap.venster
                            }
                        }
                        ColumnLayout {
                            objectName: "ZonderMapBlok"
                            Layout.fillWidth: true
                            Layout.topMargin: 10
                            visible: stap.hoofd.heeftPersonenZonderMap
                            spacing: 0
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 4
                                Button {
                                    objectName: "ZonderMapUitklapKnop"
                                    checkable: true
                                    leftPadding: 6
                                    rightPadding: 6
                                    topPadding: 0
                                    bottomPadding: 0
                                    implicitWidth: Math.max(28, implicitContentWidth + leftPadding + rightPadding)
                                    text: stap.hoofd.zonderMapUitklapTeken
                                    checked: stap.hoofd.zonderMapUitgeklapt
                                    onToggled: stap.hoofd.zonderMapUitgeklapt = checked
                                    Accessible.name: stap.tekst.zonderMapPersonenTonenLabel
                                }
                                Kop {
                                    Layout.alignment: Qt.AlignVCenter
                                    wrapMode: Text.NoWrap
                                    text: stap.tekst.zonderMap
                                }
                                Uitleg {
                                    Layout.alignment: Qt.AlignVCenter
                                    Layout.fillWidth: true
                                    text: stap.hoofd.zonderMapAantalTekst
                                }
                            }
                            ListView {
                                objectName: "ZonderMapPersonen"
                                Layout.fillWidth: true
                                Layout.leftMargin: 26
                                Layout.preferredHeight: Math.min(contentHeight, 220)
                                visible: stap.hoofd.zonderMapUitgeklapt
                                clip: true
                                boundsBehavior: Flickable.StopAtBounds
                                model: stap.hoofd.selectiePersonenZonderMap
                                delegate: ZonderMapPersoonSjabloon {}
                                ScrollBar.vertical: ScrollBar {
                                    policy: size < 1 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Paneel {
        objectName: "AantallenPaneel"
        Layout.fillWidth: true
        Layout.topMargin: 14
        ColumnLayout {
            width: parent.width
            spacing: 8
            Kop {
                objectName: "SelectieAantallen"
                Layout.fillWidth: true
                text: stap.hoofd.selectieAantallenTekst
            }
            ColumnLayout {
                Layout.fillWidth: true
                visible: stap.hoofd.selectieHeeftMeegetrokkenen
                spacing: 4
                Kop {
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    text: stap.tekst.meegetrokkenKop
                }
                Rolvlak {
                    id: meegetrokken
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.min(meegetrokkenLijst.implicitHeight, 120)
                    contentWidth: availableWidth
                    Column {
                        id: meegetrokkenLijst
                        width: meegetrokken.availableWidth
                        Repeater {
                            model: stap.hoofd.meegetrokkenRegels
                            delegate: MeegetrokkenRegelSjabloon {
                                width: meegetrokkenLijst.width
                            }
                        }
                    }
                }
            }
        }
    }
}
