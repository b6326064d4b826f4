import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvaris.Wizard.Modellen

// The file the data comes from.
ColumnLayout {
    id: pagina
    required property WizardViewModel wizard
    readonly property BronStap bron: wizard.bron
    readonly property ImportTekstenObject teksten: wizard.teksten
    spacing: 14
    Uitleg {
        Layout.fillWidth: true
        text: pagina.bron.bestandUitleg
    }
    RowLayout {
        Layout.fillHeight: false
        Layout.fillWidth: true
        spacing: 0
        // The chosen file, shown and not typed: the path comes from Browse,
        // so the box looks like the page rather than like a field. It keeps
        // its place in the Tab order, so the path can be selected and copied
        // by keyboard too.
        Invoerveld {
            id: bronPad
            objectName: "BronPad"
            Layout.fillWidth: true
            readOnly: true
            selectByMouse: true
            text: pagina.bron.bronBestand
            placeholderText: pagina.teksten.bronWatermerk
            background: Rectangle {
                implicitWidth: 120
                implicitHeight: 24
                radius: 2
                color: bronPad.palette.window
                border.color: bronPad.palette.mid
            }
        }
        Opdrachtknop {
            objectName: "BladerenKnop"
            Layout.leftMargin: 8
            text: pagina.teksten.bladeren
            opdracht: pagina.wizard.bladerenCommand
        }
    }
    Paneel {
        Layout.fillWidth: true
        ColumnLayout {
            Layout.fillHeight: false
            width: parent.width
            spacing: 6
            Uitleg {
                Layout.fillWidth: true
                text: pagina.bron.bronSamenvatting
            }
            GoedTekst {
                Layout.fillWidth: true
                visible: pagina.bron.automatischGevonden
                text: pagina.bron.bronAutomatischGevondenTekst
            }
        }
    }
    StapFout {
        Layout.fillWidth: true
        stap: pagina.bron
    }
    FoutTekst {
        Layout.fillWidth: true
        // Hidden for no error and for an empty one alike.
        visible: pagina.bron.bronFout !== ""
        text: pagina.bron.bronFout
    }
    ColumnLayout {
        Layout.fillHeight: false
        Layout.fillWidth: true
        spacing: 4
        visible: pagina.bron.toonZodxLink
        Button {
            objectName: "ZodxInformatieKnop"
            Layout.alignment: Qt.AlignLeft
            padding: 0
            flat: true
            enabled: pagina.wizard.openZodxInformatieCommand.kanUitvoeren
            Accessible.name: pagina.teksten.zodxInformatieLink
            background: null
            contentItem: Label {
                text: pagina.teksten.zodxInformatieLink
                font.underline: true
                color: palette.link
            }
            onClicked: pagina.wizard.openZodxInformatieCommand.voerUit()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
        FoutTekst {
            Layout.fillWidth: true
            visible: pagina.bron.zodxLinkMislukt
            text: pagina.bron.zodxLinkFout
        }
    }
    Item {
        Layout.fillHeight: true
    }
}
