import QtQuick
import Quenvaris.Wizard.Modellen

// A step's error text: what went wrong in one of its commands or in its work
// in the background. Takes no room while there is none.
FoutTekst {
    required property StapToestand stap
    objectName: "StapFout"
    text: stap.foutTekst
    visible: text !== ""
}
