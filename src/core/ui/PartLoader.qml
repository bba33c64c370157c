import QtQuick

// Makes a part of a page only while it is shown, so that a screen opens without the parts it
// seldom shows. The part is a QML file that declares `required property <Screen> screen`, as a
// page does, and is handed the page's screen when it is made.
Loader {
    id: loader

    required property QtObject screen
    required property url part
    required property bool shown

    function reload() {
        if (shown)
            setSource(part, { screen: loader.screen });
        else
            source = "";
    }

    visible: shown
    onShownChanged: reload()
    Component.onCompleted: reload()
}
