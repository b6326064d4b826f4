import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvaris.Exchange.Modellen
import "qrc:/Quenvaris/Wizard"

// Export step 3: the report of the export, or why it failed.
Rolvlak {
    id: stap
    objectName: "VerslagScroll"
    required property HoofdViewModel hoofd
    contentWidth: availableWidth

    Paneel {
        objectName: "VerslagPaneel"
        width: stap.availableWidth
        visible: stap.hoofd.exportVerslag.length > 0
        TextEdit {
            objectName: "Verslag"
            width: parent.width
            readOnly: true
            selectByMouse: true
            selectByKeyboard: true
            activeFocusOnTab: true
            wrapMode: TextEdit.Wrap
            color: stap.palette.windowText
            selectionColor: stap.palette.highlight
            selectedTextColor: stap.palette.highlightedText
            text: stap.hoofd.exportVerslag
        }
    }
}
