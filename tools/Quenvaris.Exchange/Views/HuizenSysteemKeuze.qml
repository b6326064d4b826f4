import QtQuick
import QtQuick.Controls
import Quenvaris.Exchange.Modellen
import Quenvaris.Wizard.Modellen
import "qrc:/Quenvaris/Wizard"

// A drop-down list of house systems. It shows `gekozen` and reports the
// user's choice through `gekozenGewijzigd`; the owner writes it back.
Keuzelijst {
    id: keuze
    property RijenModel opties
    property HuizenSysteemOptieRij gekozen
    signal gekozenGewijzigd(HuizenSysteemOptieRij rij)

    model: opties
    valueRole: "rij"
    // Found again when the options are replaced (a language switch).
    currentIndex: count > 0 ? indexOfValue(gekozen) : -1
    displayText: gekozen ? gekozen.naam : ""
    onActivated: keuze.gekozenGewijzigd(currentValue)
    delegate: HuizenSysteemOptieSjabloon {
        highlighted: keuze.highlightedIndex === index
    }
}
