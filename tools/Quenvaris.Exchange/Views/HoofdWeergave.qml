import QtQuick
import Quenvaris.Exchange.Modellen

// The main window's content.
Item {
    id: hoofd
    required property HoofdViewModel model
    required property QtObject venster
}
