import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvaris.Wizard.Modellen

// The PINs of the protected folders.
ColumnLayout {
    id: pagina
    required property WizardViewModel wizard
    readonly property ImportTekstenObject teksten: wizard.teksten
    spacing: 0
    Uitleg {
        Layout.fillWidth: true
        Layout.bottomMargin: 14
        text: pagina.teksten.pincodesUitleg
    }
    StapFout {
        Layout.fillWidth: true
        Layout.bottomMargin: visible ? 14 : 0
        stap: pagina.wizard.pincodes
    }
    RowLayout {
        Layout.fillHeight: false
        Layout.preferredWidth: 560
        Layout.maximumWidth: 560
        Layout.leftMargin: 12
        Layout.topMargin: 6
        Layout.rightMargin: 12
        Layout.bottomMargin: 2
        spacing: 0
        Kop {
            Layout.fillWidth: true
            text: pagina.teksten.pincodeMapKop
        }
        Kop {
            Layout.preferredWidth: 160
            text: pagina.teksten.pincodeNieuweKop
        }
    }
    Rolvlak {
        id: pincodeScroll
        objectName: "PincodeScroll"
        Layout.preferredWidth: 560 + 24 + rightPadding
        Layout.fillHeight: true
        ListView {
            id: mappen
            objectName: "PincodeLijst"
            model: pagina.wizard.pincodes.beveiligdeMappen
            delegate: PincodeRijSjabloon {
                width: 560 + 24
                wizard: pagina.wizard
            }
        }
    }
}
