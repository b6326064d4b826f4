import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvaris.Exchange.Dialogen
import "qrc:/Quenvaris/Wizard"

// The window of the master-password dialog: a title, the instruction, the
// password box, the error line and Cancel and OK. What it shows and what it
// does are the dialog object's; this only lays it out and hands over the keys
// and clicks. OK is the default button: Enter anywhere but on Cancel presses it.
ApplicationWindow {
    id: venster
    objectName: "MasterWachtwoordDialog"
    required property MasterWachtwoordInvoer dialoog

    title: dialoog.titel
    flags: Qt.Dialog
    modality: Qt.WindowModal
    // The theme's colours, light or dark, as in the main window.
    palette: ThemaPalet.palet
    width: 340
    // A failure of the check itself is worded at length: then, and only
    // then, the window grows to keep its buttons in view.
    height: Math.max(220, rijen.implicitHeight + rijen.anchors.topMargin + rijen.anchors.bottomMargin)
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    Connections {
        target: venster.dialoog
        function onWisInvoer() { masterBox.clear() }
        function onFocusInvoer() { masterBox.forceActiveFocus() }
    }

    function drukEnter() {
        if (venster.activeFocusItem === annuleerKnop)
            venster.dialoog.annuleer()
        else if (okKnop.enabled)
            venster.dialoog.bevestig(masterBox.text)
    }

    FocusScope {
        id: inhoud
        readonly property bool heeftFocusRand: true
        anchors.fill: parent
        focus: true
        Keys.onEscapePressed: (event) => { event.accepted = true; venster.dialoog.annuleer() }
        Keys.onReturnPressed: (event) => { event.accepted = true; venster.drukEnter() }
        Keys.onEnterPressed: (event) => { event.accepted = true; venster.drukEnter() }

        ColumnLayout {
            id: rijen
            anchors.fill: parent
            anchors.leftMargin: 28
            anchors.rightMargin: 28
            anchors.topMargin: 20
            anchors.bottomMargin: 20
            spacing: 0

            Label {
                objectName: "TitelText"
                text: venster.dialoog.titel
                font.pixelSize: 14
                font.weight: 500
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: 12
            }
            Label {
                objectName: "InstructieText"
                text: venster.dialoog.instructie
                font.pixelSize: 12
                opacity: 0.75
                wrapMode: Text.Wrap
                Layout.fillWidth: true
                Layout.bottomMargin: 6
            }
            Invoerveld {
                id: masterBox
                objectName: "MasterBox"
                echoMode: TextInput.Password
                passwordCharacter: "\u25CF"
                focus: true
                Keys.onReturnPressed: (event) => { event.accepted = true; venster.dialoog.bevestig(text) }
                Keys.onEnterPressed: (event) => { event.accepted = true; venster.dialoog.bevestig(text) }
                Layout.fillWidth: true
                Layout.bottomMargin: 4
            }
            Label {
                objectName: "FoutText"
                text: venster.dialoog.foutTekst
                visible: venster.dialoog.foutZichtbaar
                color: Thema.foutKleur
                font.pixelSize: 11
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            RowLayout {
                spacing: 8
                Layout.fillHeight: false
                Layout.alignment: Qt.AlignRight
                Layout.topMargin: 10
                Button {
                    id: annuleerKnop
                    objectName: "AnnuleerKnop"
                    horizontalPadding: 12
                    text: venster.dialoog.annulerenTekst
                    onClicked: venster.dialoog.annuleer()
                }
                Button {
                    id: okKnop
                    objectName: "OkKnop"
                    horizontalPadding: 12
                    text: venster.dialoog.okTekst
                    highlighted: true
                    enabled: venster.dialoog.okIngeschakeld
                    onClicked: venster.dialoog.bevestig(masterBox.text)
                }
            }
            // The rows keep the height of their content; what is left lies below.
            Item {
                Layout.fillHeight: true
            }
        }
    }

    FocusRand {
        bereik: inhoud
    }
}
