pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Orvane.Ui
import Orvane.News

ScreenPage {
    id: page

    required property NewsView screen

    ListView {
        id: rows
        objectName: "newsList"
        anchors.fill: parent
        anchors.topMargin: offlineNote.visible ? offlineNote.height : 0
        anchors.bottomMargin: failureBar.visible ? failureBar.height : 0
        model: page.screen.newsList.model
        // Dragged over its top for a refresh, the content staying where it is.
        boundsBehavior: Flickable.DragOverBounds
        boundsMovement: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}
        Accessible.name: qsTr("News")
        // A screen reader's "scroll up" at the top of the list is the pull.
        Accessible.onScrollUpAction: {
            if (rows.atYBeginning)
                page.screen.newsList_pullHandler();
            else
                rows.contentY = Math.max(rows.originY, rows.contentY - rows.height);
        }

        delegate: NewsItemRenderer {
            width: rows.width
            selected: page.screen.newsList.selectedIndex === index
            onTapped: page.screen.newsList.select(index)
        }
    }

    Label {
        objectName: "noNewsLabel"
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.margin
        text: page.screen.noNewsLabel.text
        visible: page.screen.noNewsLabel.visible
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.secondaryText
        font.pixelSize: Theme.bodySize
    }

    BusyIndicator {
        objectName: "newsBusyIndicator"
        anchors.centerIn: parent
        running: page.screen.newsBusyIndicator.visible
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

    // Pull to refresh: the feed again.
    PullToRefresh {
        id: refresher
        anchors.fill: rows
        dragging: rows.draggingVertically
        overshoot: rows.verticalOvershoot
        refreshing: page.screen.refreshIndicator.visible
        onPulled: page.screen.newsList_pullHandler()
    }
    Shortcut {
        sequences: ["F5", "Ctrl+R"]
        enabled: page.visible
        onActivated: page.screen.newsList_pullHandler()
    }
}
