pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Ui
import Orvane.Research

// Above the results: how many rows are shown of how many, the order they are in, the search,
// and the ways to share them and to read what a row shows. The page shows it as the list's
// header, which scrolls away with the rows and comes back when they are pulled down, so that
// with a large text size the rows get the screen.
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

    // The count, the order and the icons stand on one line while they fit there. With a large
    // text size the order keeps its place beside the icons and the count goes to a line of its
    // own below them; the order's name wraps rather than being cut.
    readonly property real iconsWidth: chart.width + search.width + share.width + legend.width
    readonly property bool oneLine: Theme.margin + count.implicitWidth + Theme.spacing
        + sort.implicitWidth + iconsWidth <= width

    implicitHeight: oneLine ? Theme.barHeight : firstLine.height + countLine.height

    // The rows pass under it while it comes back.
    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    // Where the icons and the order stand, and where the count does.
    Item {
        id: firstLine
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Math.max(Theme.barHeight, sort.implicitHeight)
    }
    Item {
        id: countLine
        anchors.left: parent.left
        anchors.right: parent.right
        y: tools.oneLine ? 0 : firstLine.height
        height: tools.oneLine ? Theme.barHeight : count.implicitHeight + Theme.spacing
    }

    Label {
        id: count
        objectName: "countLabel"
        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        anchors.verticalCenter: countLine.verticalCenter
        text: tools.screen.countLabel.text
        color: Theme.secondaryText
        font.pixelSize: Theme.captionSize + 1
    }
    ToolButton {
        id: sort
        objectName: "sortBtn"
        anchors.right: chart.left
        anchors.verticalCenter: firstLine.verticalCenter
        // The name's width on one line, measured apart from the label that wraps it.
        implicitWidth: sortName.advanceWidth + leftPadding + rightPadding
        // Beside the count as wide as the name. On a line of its own up to the margin, where a
        // name too long for the line wraps; a pixel more, so that one that fits never does.
        width: tools.oneLine ? implicitWidth
            : Math.min(implicitWidth + 1, tools.width - tools.iconsWidth - Theme.margin)
        text: tools.screen.sortBtn.text
        font.capitalization: Font.MixedCase
        font.pixelSize: Theme.captionSize + 1
        Accessible.name: qsTr("Sort: %1").arg(text)
        onClicked: tools.openMenu(sortMenu)

        TextMetrics {
            id: sortName
            font: sort.font
            text: sort.text
        }

        contentItem: Label {
            text: sort.text
            font: sort.font
            color: sort.Material.foreground
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: tools.oneLine ? Text.NoWrap : Text.Wrap
        }

        PartLoader {
            id: sortMenu
            screen: tools.screen
            part: "qrc:/Orvane/Research/SortMenu.qml"
            shown: false
        }
    }
    // The rows as a chart, or back to the list: drawn in the primary colour while the chart is
    // shown.
    ToolButton {
        id: chart
        readonly property string iconName: "chart"
        readonly property bool showing: tools.screen.chartPanel.visible
        objectName: "chartBtn"
        anchors.right: search.left
        anchors.verticalCenter: firstLine.verticalCenter
        enabled: tools.screen.chartBtn.enabled
        icon.source: Density.icons[chart.iconName]
        icon.color: !enabled ? Theme.disabledText : showing ? Theme.primary : Theme.secondaryText
        icon.width: Theme.iconSize
        icon.height: Theme.iconSize
        display: AbstractButton.IconOnly
        Accessible.name: showing ? tools.screen.closeChartBtn.text : tools.screen.chartBtn.text
        onClicked: tools.screen.chartBtn_clickHandler()
    }
    // Away from the title bar's delete button, where one slip would delete the research.
    ToolButton {
        id: search
        readonly property string iconName: "search"
        objectName: "searchBtn"
        anchors.right: share.left
        anchors.verticalCenter: firstLine.verticalCenter
        enabled: tools.screen.searchBtn.enabled
        icon.source: Density.icons[search.iconName]
        icon.color: enabled ? Theme.secondaryText : Theme.disabledText
        icon.width: Theme.iconSize
        icon.height: Theme.iconSize
        display: AbstractButton.IconOnly
        Accessible.name: tools.screen.searchBtn.text
        onClicked: tools.screen.searchBtn_clickHandler()
    }
    ToolButton {
        id: share
        readonly property string iconName: "share"
        objectName: "shareBtn"
        anchors.right: legend.left
        anchors.verticalCenter: firstLine.verticalCenter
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
            part: "qrc:/Orvane/Research/ShareMenu.qml"
            shown: false
        }
    }
    ToolButton {
        id: legend
        readonly property string iconName: "legend"
        objectName: "legendBtn"
        anchors.right: parent.right
        anchors.verticalCenter: firstLine.verticalCenter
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
