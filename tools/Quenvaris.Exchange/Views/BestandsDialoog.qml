import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import "qrc:/Quenvaris/Wizard"

// The open or save dialog of the main window's file choosers; the C++ side
// sets its title, filters, mode and names, and hears how it closed. Before a
// save goes over a file that exists, the C++ side asks through vraagVervangen
// and hears the answer.
FileDialog {
    id: dialoog

    signal gesloten(bool gekozen, url adres)
    signal vervangenBeantwoord(bool vervangen)

    // The theme's colours, light or dark; the C++ side hands them to the
    // dialog's view, which is made only when it opens.
    readonly property Palette palet: ThemaPalet.palet
    // The text of the file list's current item, which the style lays on a
    // light tint of the highlight in the light variant and a dark one in the
    // dark variant.
    readonly property color lijstKeuzeTekst: Thema.donker ? palet.highlightedText : palet.text
    // The field of the folder bar over the list, which the style leaves white.
    readonly property color mapBalkVeld: palet.base
    // The "›" between the folders of the folder bar, which the style draws in
    // a colour that all but vanishes on the bar's field: it reads there as
    // the field's dimmed texts do.
    readonly property color mapScheiding: palet.placeholderText

    // The dialog's name box and file-type list, which the C++ side finds once
    // the dialog's view exists. The style derives their edges from the
    // window's colour, faint against the band of the palette's light colour
    // they lie on (lighter than the window in the dark variant); their edges,
    // focused or not, take colours that stand out from that band at 3:1.
    readonly property color besturingsRand: Thema.donker ? "#B4B4BC" : Thema.besturingsRand
    readonly property color besturingsFocusRand: Thema.donker ? "#8AB4F8" : Thema.focusRand
    property Item naamVeld: null
    property Item filterLijst: null
    // Whether the keyboard, not the pointer, last worked the file-type list;
    // the C++ side, which sees its keys, says so.
    property bool filterPerToetsenbord: false
    Binding {
        target: dialoog.naamVeld ? dialoog.naamVeld.background : null
        property: "border.color"
        value: dialoog.naamVeld && dialoog.naamVeld.activeFocus ? dialoog.besturingsFocusRand
                                                                 : dialoog.besturingsRand
        when: dialoog.naamVeld !== null
    }
    Binding {
        target: dialoog.filterLijst ? dialoog.filterLijst.background : null
        property: "border.color"
        value: dialoog.filterLijst && dialoog.filterLijst.visualFocus ? dialoog.besturingsFocusRand
                                                                       : dialoog.besturingsRand
        when: dialoog.filterLijst !== null
    }
    // While the keyboard moves through the open file-type list, its
    // highlighted choice carries the focus frame, as in the window's lists.
    Binding {
        target: dialoog.filterLijst && dialoog.filterLijst.popup ? dialoog.filterLijst.popup.contentItem : null
        property: "highlight"
        value: filterKeuzeRand
        when: dialoog.filterLijst !== null && dialoog.filterLijst.popup.contentItem instanceof ListView
    }
    Component {
        id: filterKeuzeRand
        Item {
            readonly property Item keuze: dialoog.filterLijst ? dialoog.filterLijst.popup.contentItem.currentItem : null
            visible: dialoog.filterPerToetsenbord && keuze !== null
            width: keuze ? keuze.width : 0
            z: 2
            FocusRandVorm {
                objectName: "KeuzeFocusRand"
                anchors.fill: parent
                anchors.margins: 2
                border.color: parent.keuze && parent.keuze.highlighted ? dialoog.palet.highlightedText
                                                                       : Thema.focusRand
            }
        }
    }

    property string vervangKnop
    property string annuleerKnop

    function vraagVervangen(vraag) {
        vervangTekst.text = vraag
        vervangDialoog.open()
    }

    onAccepted: gesloten(true, selectedFile)
    onRejected: gesloten(false, "")

    Dialog {
        id: vervangDialoog
        objectName: "VervangDialoog"
        palette: dialoog.palet
        property bool vervangen: false

        parent: dialoog.parentWindow ? dialoog.parentWindow.contentItem : null
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 480, parent ? parent.width - 48 : 480)
        modal: true
        closePolicy: Popup.CloseOnEscape
        contentItem: Label {
            id: vervangTekst
            objectName: "VervangVraag"
            wrapMode: Text.Wrap
        }
        // The buttons show the focus frame as the window's controls do; the
        // question lies over the window's view, outside that view's frame.
        footer: Item {
            id: knoppenVlak
            readonly property bool heeftFocusRand: true
            implicitWidth: knoppen.implicitWidth
            implicitHeight: knoppen.implicitHeight

            DialogButtonBox {
                id: knoppen
                anchors.fill: parent
                onAccepted: vervangDialoog.accept()
                onRejected: vervangDialoog.reject()
                Button {
                    objectName: "VervangKnop"
                    text: dialoog.vervangKnop
                    DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                }
                Button {
                    id: nietVervangen
                    objectName: "NietVervangenKnop"
                    text: dialoog.annuleerKnop
                    DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                }
            }
            FocusRand {
                bereik: knoppenVlak
            }
        }

        // Replacing is what needs a deliberate choice.
        onOpened: {
            vervangen = false
            nietVervangen.forceActiveFocus()
        }
        onAccepted: vervangen = true
        onClosed: dialoog.vervangenBeantwoord(vervangen)
    }
}
