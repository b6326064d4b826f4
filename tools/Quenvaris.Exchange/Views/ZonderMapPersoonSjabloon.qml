import QtQuick
import QtQuick.Controls
import Quenvaris.Exchange.Modellen
import "qrc:/Quenvaris/Wizard"

// A person outside every folder: nothing can tick it but the user.
Vinkvak {
    objectName: "ZonderMapPersoonRij"
    id: persoon
    required property SelectiePersoonRij rij
    width: ListView.view ? ListView.view.width : implicitWidth
    text: rij.naam
    checked: rij.isGeselecteerd
    onToggled: persoon.rij.isGeselecteerd = checked
}
