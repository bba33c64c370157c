import QtQuick
import Orvane.Ui

// The page of one stack entry: present while the entry's screen object is alive, visible while
// it is on top. The screen object is handed to the page when the page is made.
Loader {
    id: loader

    required property StackEntry entry

    // Made once the screen has been on top: a live screen that was covered before it was ever
    // shown (the keyword list under the login screen at start) waits until it is shown.
    property bool shown: false

    function reload() {
        if (entry.screen && shown)
            setSource(entry.page, { screen: entry.screen });
        else
            source = "";
    }

    visible: entry.isTop
    onVisibleChanged: {
        if (visible && !shown) {
            shown = true;
            reload();
        }
    }
    Component.onCompleted: {
        shown = entry.isTop;
        reload();
    }

    Connections {
        target: loader.entry
        function onScreenChanged() { loader.reload(); }
    }
}
