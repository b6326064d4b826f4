import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvaris.Exchange.Modellen
import "qrc:/Quenvaris/Wizard"

// A folder of the selection tree in one of two forms: locked (a protected
// folder the export may not read yet: its name, the locked label and the
// unlock button) or open (the expand toggle, the tick box, the count, the
// subfolders given as children, and the persons while expanded).
ColumnLayout {
    id: map
    required property SelectieMapRij rij
    // Answers the unlock button: the window runs the unlock dialogs.
    required property QtObject venster
    // A top-level folder's name is semi-bold, a subfolder's is not.
    property bool vet: true
    default property alias submappen: submapPlek.data
    spacing: 0

    // The unlock button goes when its folder opens. When the keyboard was on
    // it, it goes on from the folder's tick box in its place, not from the
    // start of the window.
    property bool focusOpOntgrendelKnop: false
    readonly property Item focusInVenster: Window.activeFocusItem
    onFocusInVensterChanged: {
        if (vergrendeld.item && focusInVenster === vergrendeld.item.knop)
            focusOpOntgrendelKnop = true
        else if (focusInVenster && focusInVenster.activeFocusOnTab)
            focusOpOntgrendelKnop = false
    }
    Connections {
        target: map.rij
        function onIsToegankelijkChanged() {
            if (map.rij.isToegankelijk && map.focusOpOntgrendelKnop)
                Qt.callLater(map.focusOpVink)
        }
    }
    function focusOpVink() {
        map.focusOpOntgrendelKnop = false
        mapVink.forceActiveFocus(Qt.TabFocusReason)
    }

    // Made only while the folder is locked, which most folders never are.
    Loader {
        id: vergrendeld
        Layout.fillWidth: true
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        active: !map.rij.isToegankelijk
        visible: active
        sourceComponent: RowLayout {
            objectName: "VergrendeldeMap"
            readonly property Item knop: ontgrendelKnop
            RowLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 6
                Label {
                    text: map.rij.naam
                    font.weight: map.vet ? 600 : Font.Normal
                    // Dimmed as an explanation is: more would fall below 4.5:1.
                    opacity: 0.75
                }
                Uitleg {
                    Layout.fillWidth: true
                    text: map.rij.vergrendeldLabel
                }
            }
            Button {
                id: ontgrendelKnop
                objectName: "OntgrendelKnop"
                horizontalPadding: 12
                text: map.rij.ontgrendelenKnopTekst
                onClicked: map.venster.ontgrendelMap(map.rij)
            }
        }
    }

    ColumnLayout {
        objectName: "OpenMap"
        Layout.fillWidth: true
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        visible: map.rij.isToegankelijk
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            Button {
                objectName: "UitklapKnop"
                checkable: true
                leftPadding: 6
                rightPadding: 6
                topPadding: 0
                bottomPadding: 0
                Layout.minimumWidth: 28
                implicitWidth: Math.max(28, implicitContentWidth + leftPadding + rightPadding)
                enabled: map.rij.heeftPersonen
                text: map.rij.uitklapTeken
                checked: map.rij.isUitgeklapt
                onToggled: map.rij.isUitgeklapt = checked
                Accessible.name: map.rij.personenTonenLabel
            }
            Vinkvak {
                id: mapVink
                objectName: "MapVink"
                text: map.rij.naam
                font.weight: map.vet ? 600 : Font.Normal
                enabled: !map.rij.isVergrendeld
                checked: map.rij.isGeselecteerd
                onToggled: map.rij.isGeselecteerd = checked
            }
            Uitleg {
                Layout.alignment: Qt.AlignVCenter
                Layout.fillWidth: true
                text: map.rij.aantalTekst
            }
        }
        ColumnLayout {
            id: submapPlek
            Layout.fillWidth: true
            Layout.leftMargin: 26
            spacing: 0
        }
        // Made only while the folder is open: a list with its scroll bar in
        // every row of the tree would cost the tree's build more than all
        // the rest of a row.
        Loader {
            Layout.fillWidth: true
            Layout.leftMargin: 26
            Layout.preferredHeight: item ? Math.min(item.contentHeight, 220) : 0
            active: map.rij.isUitgeklapt
            visible: active
            sourceComponent: ListView {
                objectName: "MapPersonen"
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: map.rij.personen
                delegate: PersoonRijSjabloon {}
                ScrollBar.vertical: ScrollBar {
                    policy: size < 1 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                }
            }
        }
    }
}
