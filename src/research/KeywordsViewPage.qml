pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Orvane.Ui
import Orvane.Research

ScreenPage {
    id: page

    required property KeywordsView screen

    ListView {
        id: rows
        objectName: "keywordsList"
        anchors.fill: parent
        anchors.topMargin: offlineNote.visible ? offlineNote.height : 0
        anchors.bottomMargin: failureBar.visible ? failureBar.height : 0
        model: page.screen.keywordsList.model
        // Taps are ignored while the list loads; it looks disabled only once the load is slow,
        // so that a quick poll draws nothing.
        enabled: page.screen.keywordsList.enabled || !page.screen.loadingDrawn
        opacity: enabled ? 1 : Theme.disabledOpacity
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}
        Accessible.name: qsTr("Keyword researches")

        // A research just started is scrolled into view while it is marked, clear of the
        // notice that floats over the foot of the screen: the list keeps room for it below
        // its last row until the user moves the list.
        property bool roomForNotice: false
        bottomMargin: roomForNotice ? Theme.barHeight + 16 : 0
        onMovementStarted: roomForNotice = false

        Connections {
            target: page.screen
            function onMarkedRowChanged() {
                if (page.screen.markedRow < 0)
                    return;
                rows.roomForNotice = true;
                rows.positionViewAtIndex(page.screen.markedRow, ListView.Center);
            }
        }

        delegate: KeywordItemRenderer {
            width: rows.width
            selected: page.screen.keywordsList.selectedIndex === index
            marked: page.screen.markedRow === index
            viewTop: rows.contentY
            viewBottom: rows.contentY + rows.height
            onTapped: page.screen.keywordsList.select(index)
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
        running: page.screen.keywordsBusyIndicator.visible && page.screen.loadingDrawn
        visible: running
        Accessible.name: qsTr("Loading")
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

    OfflineNote {
        id: offlineNote
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        text: page.screen.offlineLabel.text
        visible: page.screen.offlineLabel.visible
    }
}
