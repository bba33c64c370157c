import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The yardstick for the app's start-up: a Material window with a tab bar and a page stack.
ApplicationWindow {
    width: 360
    height: 640
    visible: true
    Material.theme: Material.Light

    header: ToolBar {
        Label {
            anchors.centerIn: parent
            text: "Keywords"
            color: "white"
        }
    }

    StackView {
        anchors.fill: parent
        initialItem: Page {
            Label {
                anchors.centerIn: parent
                text: "KeywordsView"
            }
        }
    }

    footer: TabBar {
        TabButton { text: "Keywords" }
        TabButton { text: "News" }
        TabButton { text: "Settings" }
    }
}
