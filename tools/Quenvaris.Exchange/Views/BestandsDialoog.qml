import QtQuick
import QtQuick.Dialogs

// The open or save dialog of the main window's file choosers; the C++ side
// sets its title, filters, mode and names, and hears how it closed.
FileDialog {
    signal gesloten(bool gekozen, url adres)

    onAccepted: gesloten(true, selectedFile)
    onRejected: gesloten(false, "")
}
