import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvaris.Exchange.Modellen

// A row that may deviate from the one house system: a tick box, the row's
// name (bold while it deviates) and its own system.
GridLayout {
    id: regel
    required property HuizenSysteemRij rij
    // What the row is called: the chart kind, or the person and the chart.
    property string naam
    property bool naamLoopt: false
    columns: 3
    columnSpacing: 0

    CheckBox {
        objectName: "WijktAfVink"
        Layout.alignment: Qt.AlignVCenter
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        checked: regel.rij.wijktAf
        onToggled: regel.rij.wijktAf = checked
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
        font.weight: regel.rij.wijktAf ? Font.Bold : Font.Normal
    }
    HuizenSysteemKeuze {
        objectName: "RegelSysteem"
        Layout.preferredWidth: 180
        Layout.alignment: Qt.AlignVCenter
        enabled: regel.rij.wijktAf
        opties: regel.rij.opties
        gekozen: regel.rij.gekozenSysteem
        onGekozenGewijzigd: rij => regel.rij.gekozenSysteem = rij
        Accessible.name: regel.naam
    }
}
