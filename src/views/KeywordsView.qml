import QtQuick
import QtQuick.Controls
import Orvane

ScreenPage {
    id: page

    readonly property var list: page.screen.keywordsList

    ListView {
        id: rows
        objectName: "keywordsList"
        anchors.fill: parent
        anchors.bottomMargin: failureBar.visible ? failureBar.height : 0
        model: page.list.model
        enabled: page.list.enabled
        opacity: enabled ? 1 : 0.55
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        delegate: KeywordItemRenderer {
            width: rows.width
            renderer: page.screen.renderer
            selected: page.list.selectedIndex === index
            onTapped: page.list.select(index)
        }
    }

    Label {
        objectName: "noResultsLabel"
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.margin
        text: page.screen.noResultsLabel.text
        visible: page.screen.noResultsLabel.visible
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.secondaryText
        font.pixelSize: Theme.bodySize
    }

    BusyIndicator {
        objectName: "keywordsBusyIndicator"
        anchors.centerIn: parent
        running: page.screen.keywordsBusyIndicator.visible
        visible: running
    }

    FailureBar {
        id: failureBar
        objectName: "failureBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        text: page.screen.failureLabel.text
        visible: page.screen.failureLabel.visible
        onRetry: page.screen.retryBtn_clickHandler()
    }
}
