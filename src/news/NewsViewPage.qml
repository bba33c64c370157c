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
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}
        Accessible.name: qsTr("News")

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
}
