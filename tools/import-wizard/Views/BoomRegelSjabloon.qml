import QtQuick
import QtQuick.Controls
import Quenvaris.Wizard.Modellen

// One line of the folder tree, indented by its depth.
Label {
    objectName: "BoomRegel"
    required property BoomRegel rij
    topPadding: 3
    bottomPadding: 3
    leftPadding: Marges.links(rij.inspringing)
    text: rij.tekst
}
