import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvaris.Wizard.Modellen
import "Zicht.js" as Zicht

// What the import will make: the plan, where its folders go, and a preview.
ColumnLayout {
    id: pagina
    required property WizardViewModel wizard
    readonly property AnalyseStap stap: wizard.analyse
    readonly property ImportTekstenObject teksten: wizard.teksten
    spacing: 0
    StapFout {
        Layout.fillWidth: true
        Layout.bottomMargin: visible ? 12 : 0
        stap: pagina.stap
    }
    Paneel {
        Layout.fillWidth: true
        Layout.bottomMargin: 12
        Kop {
            width: parent.width
            text: pagina.stap.planSamenvatting
        }
    }
    ColumnLayout {
        Layout.fillHeight: false
        Layout.fillWidth: true
        Layout.bottomMargin: 12
        spacing: 6
        ColumnLayout {
            Layout.fillHeight: false
            Layout.fillWidth: true
            spacing: 6
            visible: pagina.wizard.bron.bronHeeftMappen
            Kop {
                Layout.fillWidth: true
                text: pagina.teksten.mappenstructuur
            }
            ButtonGroup {
                id: structuur
            }
            // Choosing one structure writes both flags: the other one must not stay set.
            Keuzerondje {
                objectName: "BoomOvernemenKeuze"
                ButtonGroup.group: structuur
                text: pagina.teksten.boomOvernemen
                checked: pagina.stap.boomOvernemen
                onToggled: if (checked) pagina.stap.kiesBoomOvernemen()
            }
            Keuzerondje {
                objectName: "OnderEenNieuweMapKeuze"
                ButtonGroup.group: structuur
                text: pagina.teksten.onderEenNieuweMap
                checked: pagina.stap.onderEenNieuweMap
                onToggled: if (checked) pagina.stap.kiesOnderEenNieuweMap()
            }
            Invoerveld {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                enabled: pagina.stap.omhullendeMapIsBewerkbaar
                text: pagina.stap.omhullendeMapNaam
                onTextEdited: pagina.stap.omhullendeMapNaam = text
            }
            Uitleg {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                text: pagina.teksten.diepteUitleg
            }
        }
        ColumnLayout {
            Layout.fillHeight: false
            Layout.fillWidth: true
            spacing: 6
            visible: !pagina.wizard.bron.bronHeeftMappen
            Kop {
                Layout.fillWidth: true
                text: pagina.teksten.doelMapKop
            }
            Invoerveld {
                Layout.fillWidth: true
                text: pagina.stap.doelMapNaam
                onTextEdited: pagina.stap.doelMapNaam = text
            }
            Uitleg {
                Layout.fillWidth: true
                text: pagina.teksten.geenMappenUitleg
            }
        }
        Vinkvak {
            Layout.topMargin: 6
            text: pagina.teksten.afgeleideMeenemen
            checked: pagina.stap.neemAfgeleideMee
            onToggled: pagina.stap.neemAfgeleideMee = checked
        }
    }
    Kop {
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.topMargin: 6
        Layout.rightMargin: 12
        Layout.bottomMargin: 6
        text: pagina.teksten.voorbeeldKop
    }
    ScrollView {
        id: boomScroll
        objectName: "BoomScroll"
        Layout.fillWidth: true
        Layout.fillHeight: true
        contentWidth: availableWidth
        readonly property Item focusItem: Window.activeFocusItem
        onFocusItemChanged: Zicht.houdInZicht(boomScroll.contentItem, focusItem)
        ColumnLayout {
            Layout.fillHeight: false
            width: boomScroll.availableWidth
            spacing: 12
            Paneel {
                Layout.fillWidth: true
                padding: 0
                Column {
                    x: 12
                    topPadding: 8
                    bottomPadding: 8
                    width: parent.width - 24
                    Repeater {
                        model: pagina.stap.voorbeeld
                        delegate: BoomRegelSjabloon {}
                    }
                }
            }
            Inklapbaar {
                objectName: "WaarschuwingenSectie"
                Layout.fillWidth: true
                kop: pagina.teksten.waarschuwingenKop
                aantal: waarschuwingen.count
                Repeater {
                    id: waarschuwingen
                    model: pagina.stap.waarschuwingen
                    delegate: MeldingRegelSjabloon {
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }
}
