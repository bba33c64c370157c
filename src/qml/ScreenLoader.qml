import QtQuick
import Orvane

// The page of one stack entry: present while the entry's screen object is alive, visible while
// it is on top. The screen object is handed to the page when the page is made.
Loader {
    id: loader

    required property var entry

    visible: entry.isTop
    function reload() {
        if (entry.screen)
            setSource("qrc:/Orvane/views/" + entry.screenName + ".qml", { screen: entry.screen });
        else
            source = "";
    }

    Component.onCompleted: reload()

    Connections {
        target: loader.entry
        function onScreenChanged() { loader.reload(); }
    }
}
