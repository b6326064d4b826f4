import QtQuick
import QtQuick.Controls
import Quenvaris.Exchange.Modellen

// One house system in a drop-down list: its name.
ItemDelegate {
    id: optie
    required property HuizenSysteemOptieRij rij
    required property int index
    width: ListView.view ? ListView.view.width : implicitWidth
    contentItem: Label {
        text: optie.rij.naam
        elide: Text.ElideRight
        color: optie.highlighted ? optie.palette.highlightedText : optie.palette.text
    }
}
