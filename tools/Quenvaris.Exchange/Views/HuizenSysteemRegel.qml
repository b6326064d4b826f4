import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvaris.Exchange.Modellen
import Quenvaris.Wizard.Modellen
import "qrc:/Quenvaris/Wizard"

// A row that may deviate from the one house system: a tick box, the row's
// name (bold while it deviates) and its own system. It shows what it is given
// and reports the user's changes; the owner writes them back.
GridLayout {
    id: regel
    // What the row is called: the chart kind, or the person and the chart.
    property string naam
    property bool naamLoopt: false
    property bool afwijkend: false
    property RijenModel opties
    property HuizenSysteemOptieRij systeem
    signal afwijkendGewijzigd(bool waarde)
    signal systeemGekozen(HuizenSysteemOptieRij optie)
    columns: 3
    columnSpacing: 0

    Vinkvak {
        objectName: "WijktAfVink"
        Layout.alignment: Qt.AlignVCenter
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        checked: regel.afwijkend
        onToggled: regel.afwijkendGewijzigd(checked)
        Accessible.name: regel.naam
    }
    Label {
        objectName: "RegelNaam"
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        Layout.leftMargin: 6
        Layout.rightMargin: 6
        text: regel.naam
        wrapMode: regel.naamLoopt ? Text.Wrap : Text.NoWrap
        elide: regel.naamLoopt ? Text.ElideNone : Text.ElideRight
        font.weight: regel.afwijkend ? Font.Bold : Font.Normal
    }
    HuizenSysteemKeuze {
        objectName: "RegelSysteem"
        Layout.preferredWidth: 180
        Layout.alignment: Qt.AlignVCenter
        enabled: regel.afwijkend
        opties: regel.opties
        gekozen: regel.systeem
        onGekozenGewijzigd: optie => regel.systeemGekozen(optie)
        Accessible.name: regel.naam
    }
}
