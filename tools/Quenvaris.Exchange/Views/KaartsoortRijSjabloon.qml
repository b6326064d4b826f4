import QtQuick
import Quenvaris.Exchange.Modellen

// A chart kind whose charts may get a house system of their own.
HuizenSysteemRegel {
    objectName: "KaartsoortRij"
    required property HuizenSysteemRij rij
    naam: (rij as HuizenSysteemSoortRij).naam
    afwijkend: rij.wijktAf
    opties: rij.opties
    systeem: rij.gekozenSysteem
    onAfwijkendGewijzigd: waarde => rij.wijktAf = waarde
    onSysteemGekozen: optie => rij.gekozenSysteem = optie
}
