import QtQuick
import Quenvaris.Exchange.Modellen

// One chart that may get a house system of its own: a row of the per-chart
// list's model, which it reads by its roles and writes through the model.
HuizenSysteemRegel {
    objectName: "KaartRij"
    required property int index
    required property string weergave
    required property bool wijktAf
    required property HuizenSysteemOptieRij gekozenSysteem
    required property HuizenSysteemKaartenModel lijst
    naam: weergave
    naamLoopt: true
    afwijkend: wijktAf
    opties: lijst.opties
    systeem: gekozenSysteem
    onAfwijkendGewijzigd: waarde => lijst.zetWijktAf(index, waarde)
    onSysteemGekozen: optie => lijst.kiesSysteem(index, optie)
}
