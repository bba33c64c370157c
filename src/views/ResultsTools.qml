pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQml.Models
import Orvane

// Above the results: how many rows are shown of how many, the order they are in, and the
// ways to share them and to read what a row shows.
Item {
    id: tools

    required property KeywordView screen

    implicitHeight: Theme.barHeight

    // The count is never cut; the order's name gives way when space is short.
    Label {
        id: count
        objectName: "countLabel"
        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        text: tools.screen.countLabel.text
        color: Theme.secondaryText
        font.pixelSize: Theme.captionSize + 1
    }
    ToolButton {
        id: sort
        objectName: "sortBtn"
        anchors.right: share.left
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, share.x - count.x - count.width - Theme.spacing)
        text: tools.screen.sortBtn.text
        font.capitalization: Font.MixedCase
        font.pixelSize: Theme.captionSize + 1
        Accessible.name: qsTr("Sort: %1").arg(text)
        onClicked: sortChoices.open()

        Menu {
            id: sortChoices
            y: sort.height

            Instantiator {
                model: tools.screen.sortChoices
                delegate: MenuItem {
                    required property string modelData
                    required property int index
                    objectName: "sortChoice_" + index
                    text: modelData
                    checkable: true
                    checked: index === tools.screen.sortIndex
                    onTriggered: tools.screen.sortBtn_changeHandler(index)
                }
                onObjectAdded: (index, object) => sortChoices.insertItem(index, object as MenuItem)
                onObjectRemoved: (index, object) => sortChoices.removeItem(object as MenuItem)
            }
        }
    }
    ToolButton {
        id: share
        readonly property string iconName: "share"
        objectName: "shareBtn"
        anchors.right: legend.left
        anchors.verticalCenter: parent.verticalCenter
        icon.source: Density.icons[share.iconName]
        icon.color: Theme.secondaryText
        icon.width: Theme.iconSize
        icon.height: Theme.iconSize
        display: AbstractButton.IconOnly
        Accessible.name: qsTr("Share the keywords shown")
        onClicked: shareMenu.open()

        Menu {
            id: shareMenu
            y: share.height

            MenuItem {
                objectName: "exportBtn"
                text: tools.screen.exportBtn.text
                enabled: tools.screen.exportBtn.enabled
                onTriggered: tools.screen.exportBtn_clickHandler()
            }
            MenuItem {
                objectName: "copyBtn"
                text: tools.screen.copyBtn.text
                onTriggered: tools.screen.copyBtn_clickHandler()
            }
        }
    }
    ToolButton {
        id: legend
        readonly property string iconName: "legend"
        objectName: "legendBtn"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        icon.source: Density.icons[legend.iconName]
        icon.color: Theme.secondaryText
        icon.width: Theme.iconSize
        icon.height: Theme.iconSize
        display: AbstractButton.IconOnly
        Accessible.name: tools.screen.legendBtn.text
        onClicked: tools.screen.legendBtn_clickHandler()
    }
    Divider {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
