import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvaris.Exchange.Modellen
import "qrc:/Quenvaris/Wizard"

// The start screen: what the program does, and the way to export or import.
ColumnLayout {
    id: scherm
    required property HoofdViewModel hoofd
    readonly property ExchangeTekstenObject tekst: hoofd.exchangeTeksten
    spacing: 16

    Uitleg {
        Layout.fillWidth: true
        text: scherm.tekst.programmaUitleg
    }
    Paneel {
        Layout.fillWidth: true
        ColumnLayout {
            width: parent.width
            spacing: 6
            Kop {
                Layout.fillWidth: true
                text: scherm.tekst.exporterenKop
            }
            Uitleg {
                Layout.fillWidth: true
                text: scherm.tekst.exporterenUitleg
            }
            Opdrachtknop {
                objectName: "ExporterenKnop"
                Layout.topMargin: 6
                text: scherm.tekst.exporterenKnop
                opdracht: scherm.hoofd.kiesExporterenCommand
            }
        }
    }
    Paneel {
        Layout.fillWidth: true
        ColumnLayout {
            width: parent.width
            spacing: 6
            Kop {
                Layout.fillWidth: true
                text: scherm.tekst.importerenKop
            }
            Uitleg {
                Layout.fillWidth: true
                text: scherm.tekst.importerenUitleg
            }
            Opdrachtknop {
                objectName: "ImporterenKnop"
                Layout.topMargin: 6
                text: scherm.tekst.importerenKnop
                opdracht: scherm.hoofd.kiesImporterenCommand
            }
        }
    }
    Item {
        Layout.fillHeight: true
    }
}
