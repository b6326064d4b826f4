import QtQuick
import QtQuick.Controls
import Quenvaris.Exchange.Modellen
import "qrc:/Quenvaris/Wizard"

// A person to tick, in the search results and under a folder. A person ticked
// through its folder cannot be ticked off on its own.
Vinkvak {
    objectName: "PersoonRij"
    id: persoon
    required property SelectiePersoonRij rij
    width: ListView.view ? ListView.view.width : implicitWidth
    text: rij.naam
    enabled: !rij.isVergrendeld
    checked: rij.isGeselecteerd
    onToggled: persoon.rij.isGeselecteerd = checked
}
