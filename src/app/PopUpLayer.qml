import QtQuick
import QtQuick.Controls
import Orvane.Ui

// Shows the navigator's modal pop-up over the whole window, while it has one. The pop-up
// object is handed to its page when the page is made, like a screen to its page.
Loader {
    id: layer

    required property Navigator navigator
    readonly property ListPopUp listPopUp: navigator.popUp as ListPopUp

    function reload() {
        if (listPopUp)
            setSource("qrc:/Orvane/Ui/ListPopUpPage.qml",
                      { popUp: listPopUp, parent: Overlay.overlay });
        else
            source = "";
    }

    onListPopUpChanged: reload()
}
