import QtQuick
import QtQuick.Layouts
import Quenvaris.Exchange.Modellen

// A top-level folder, with its subfolders below it.
MapRijBasis {
    id: map
    objectName: "MapRij"
    vet: true
    Repeater {
        model: map.rij.submappen
        delegate: SubmapRijSjabloon {
            Layout.fillWidth: true
            venster: map.venster
        }
    }
}
