pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Orvane

ScreenPage {
    id: page

    required property KeywordView screen

    ListView {
        id: rows
        objectName: "resultsList"
        anchors.fill: parent
        anchors.topMargin: offlineNote.visible ? offlineNote.height : 0
        anchors.bottomMargin: failureBar.visible ? failureBar.height : 0
        model: page.screen.resultsList.model
        boundsBehavior: Flickable.StopAtBounds
        reuseItems: true
        ScrollIndicator.vertical: ScrollIndicator {}
        Accessible.name: qsTr("Keyword results")

        delegate: ResultItemRenderer {
            width: rows.width
        }
    }

    Label {
        objectName: "noResultsLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        // Below the marker row that is still listed.
        anchors.verticalCenterOffset: rows.count > 0 ? Theme.resultRowHeight : 0
        width: parent.width - 4 * Theme.margin
        text: page.screen.noResultsLabel.text
        visible: page.screen.noResultsLabel.visible
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.secondaryText
        font.pixelSize: Theme.bodySize
    }

    BusyIndicator {
        objectName: "keywordBusyIndicator"
        anchors.centerIn: parent
        running: page.screen.keywordBusyIndicator.visible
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
