import QtQuick
import Quenvaris.Exchange.Modellen

// One chart that may get a house system of its own.
HuizenSysteemRegel {
    objectName: "KaartRij"
    naam: (rij as HuizenSysteemKaartRij).weergave
    naamLoopt: true
}
