import QtQuick
import Orvane.Ui
import Orvane.Research

// The ways to share the results shown: a CSV file in Downloads, or CSV text to paste.
FittingMenu {
    id: menu

    required property KeywordView screen

    MenuEntry {
        objectName: "exportBtn"
        text: menu.screen.exportBtn.text
        enabled: menu.screen.exportBtn.enabled
        onTriggered: menu.screen.exportBtn_clickHandler()
    }
    MenuEntry {
        objectName: "copyBtn"
        text: menu.screen.copyBtn.text
        onTriggered: menu.screen.copyBtn_clickHandler()
    }
}
