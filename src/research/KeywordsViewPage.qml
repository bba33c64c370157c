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
        anchors.topMargin: (groupPathLine.visible ? groupPathLine.height : 0)
            + (offlineNote.visible ? offlineNote.height : 0)
        anchors.bottomMargin: failureBar.visible ? failureBar.height : 0
        model: page.screen.keywordsList.model
        // Taps are ignored while the list loads; it looks disabled only once the load is slow,
        // so that a quick poll draws nothing.
        enabled: page.screen.keywordsList.enabled || !page.screen.loadingDrawn
        opacity: enabled ? 1 : Theme.disabledOpacity
        // Dragged over its top for a refresh, the content staying where it is.
        boundsBehavior: Flickable.DragOverBounds
        boundsMovement: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}
        Accessible.name: qsTr("Keyword researches")
        // A screen reader's "scroll up" at the top of the list is the pull.
        Accessible.onScrollUpAction: {
            if (rows.atYBeginning)
                page.screen.keywordsList_pullHandler();
            else
                rows.contentY = Math.max(rows.originY, rows.contentY - rows.height);
        }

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
        // In the middle of the page, or below the up row where that stands lower.
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max((parent.height - height) / 2, rows.y + rows.contentHeight + Theme.margin)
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
        anchors.top: groupPathLine.visible ? groupPathLine.bottom : parent.top
        text: page.screen.offlineLabel.text
        visible: page.screen.offlineLabel.visible
    }

    // Pull to refresh: the open level again.
    PullToRefresh {
        id: refresher
        anchors.fill: rows
        dragging: rows.draggingVertically
        overshoot: rows.verticalOvershoot
        refreshing: page.screen.refreshIndicator.visible
        onPulled: page.screen.keywordsList_pullHandler()
    }
    Shortcut {
        sequences: ["F5", "Ctrl+R"]
        enabled: page.visible
        onActivated: page.screen.keywordsList_pullHandler()
    }

    // Where the open group is: the groups opened to reach it. The start of a long path gives
    // way, so that the open group stays readable.
    Rectangle {
        id: groupPathLine
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        // Clear of the title bar's shadow above it.
        implicitHeight: groupPathLabel.implicitHeight + Theme.spacing + Theme.lineSpacing + 1
        visible: page.screen.groupPathLabel.visible
        color: Theme.page
        Accessible.role: Accessible.StaticText
        Accessible.name: page.screen.groupPathSpokenName

        Label {
            id: groupPathLabel
            objectName: "groupPathLabel"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
            anchors.top: parent.top
            anchors.topMargin: Theme.spacing
            text: page.screen.groupPathLabel.text
            textFormat: Text.PlainText
            elide: Text.ElideLeft
            maximumLineCount: 1
            horizontalAlignment: Text.AlignLeft
            color: Theme.secondaryText
            font.pixelSize: Theme.captionSize
            Accessible.ignored: true
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: Theme.divider
        }
    }
}
