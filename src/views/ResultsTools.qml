pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Orvane

// Above the results: how many rows are shown of how many, the order they are in, and the
// ways to share them and to read what a row shows.
Item {
    id: tools

    required property KeywordView screen

    // A menu is made when first opened, so that the screen opens as fast as without it.
    function openMenu(loader: PartLoader) {
        loader.shown = true;
        const menu = loader.item as Menu;
        menu.y = loader.parent.height;
        menu.open();
    }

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
        onClicked: tools.openMenu(sortMenu)

        PartLoader {
            id: sortMenu
            screen: tools.screen
            part: "qrc:/Orvane/views/SortMenu.qml"
            shown: false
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
        onClicked: tools.openMenu(shareMenu)

        PartLoader {
            id: shareMenu
            screen: tools.screen
            part: "qrc:/Orvane/views/ShareMenu.qml"
            shown: false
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
