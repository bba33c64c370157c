import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane

// The shell: a title bar for the top screen of the shown tab, one page stack per tab and the
// tab bar. It shows what the navigator holds and decides nothing itself.
ApplicationWindow {
    id: window

    readonly property var tabs: [
        { name: "keywords", label: qsTr("Keywords") },
        { name: "news", label: qsTr("News") },
        { name: "settings", label: qsTr("Settings") }
    ]

    width: 360
    height: 640
    visible: true
    title: "Orvane"

    Material.theme: Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.accent

    header: ToolBar {
        id: titleBar
        objectName: "titleBar"
        readonly property var entry: navigator.currentEntry
        Material.background: Theme.primary
        Material.foreground: "white"

        // Plain anchors rather than layouts: the layouts module costs start-up time.
        BarButtons {
            id: navigationArea
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            entry: titleBar.entry
            actionArea: false
        }
        Label {
            objectName: "screenTitle"
            anchors.centerIn: parent
            width: parent.width - 2 * Math.max(navigationArea.width, actionArea.width, 48)
            text: titleBar.entry ? titleBar.entry.title : ""
            elide: Label.ElideRight
            font.pixelSize: 19
            font.weight: Font.Medium
            color: "white"
            horizontalAlignment: Qt.AlignHCenter
        }
        BarButtons {
            id: actionArea
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            entry: titleBar.entry
            actionArea: true
        }
    }

    Item {
        anchors.fill: parent

        Repeater {
            model: navigator.tabCount

            Item {
                required property int index
                anchors.fill: parent
                visible: navigator.currentTab === index

                Repeater {
                    model: navigator.stackModel(index)

                    ScreenLoader {
                        anchors.fill: parent
                    }
                }
            }
        }
    }

    footer: TabBar {
        objectName: "tabBar"
        visible: navigator.tabBarVisible
        currentIndex: navigator.currentTab
        Material.background: "white"
        Material.accent: Theme.primary

        Repeater {
            model: window.tabs

            TabButton {
                required property var modelData
                required property int index
                objectName: "tab_" + modelData.name
                text: modelData.label
                display: AbstractButton.TextUnderIcon
                icon.source: density.getMultiDPIIcon(modelData.name)
                icon.width: 32
                icon.height: 32
                icon.color: checked ? Theme.primary : Theme.secondaryText
                font.capitalization: Font.MixedCase
                font.pixelSize: 12
                onClicked: navigator.currentTab = index
            }
        }
    }

    Splash {
        anchors.fill: parent
        scaleMode: app.splashScreenScaleMode
    }
}
