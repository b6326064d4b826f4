import QtQuick
import Quenvaris.Exchange.Modellen

// A chart kind whose charts may get a house system of their own.
HuizenSysteemRegel {
    objectName: "KaartsoortRij"
    naam: (rij as HuizenSysteemSoortRij).naam
}
