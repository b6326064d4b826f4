import QtQuick
import Quenvaris.Exchange.Modellen

// A subfolder: as a folder, in the normal weight and with no subfolders of its
// own, so the tree shows two levels of folders.
MapRijBasis {
    objectName: "SubmapRij"
    vet: false
}
