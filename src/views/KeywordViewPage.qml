pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane

ScreenPage {
    id: page

    required property KeywordView screen

    // What stands above the rows, one under the other: the note over rows kept for offline use,
    // the filter field while the search is open, then the count with the list's tools once
    // there are rows.
    Column {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top

        OfflineNote {
            width: parent.width
            text: page.screen.offlineLabel.text
            visible: page.screen.offlineLabel.visible
        }
        PartLoader {
            width: parent.width
            screen: page.screen
            part: "qrc:/Orvane/views/ResultsFilterBar.qml"
            shown: page.screen.filterInput.visible
        }
        ResultsTools {
            width: parent.width
            screen: page.screen
            visible: page.screen.countLabel.visible
        }
    }

    ListView {
        id: rows
        objectName: "resultsList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: bottomBars.top
        clip: true
        model: page.screen.resultsList.model
        boundsBehavior: Flickable.StopAtBounds
        reuseItems: true
        ScrollIndicator.vertical: ScrollIndicator {}
        Accessible.name: qsTr("Keyword results")

        delegate: ResultItemRenderer {
            id: resultRow
            width: rows.width
            onPressedAndHeld: page.screen.resultsList_pressAndHoldHandler(resultRow.index)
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

    Label {
        objectName: "noMatchLabel"
        anchors.horizontalCenter: rows.horizontalCenter
        anchors.verticalCenter: rows.verticalCenter
        width: parent.width - 4 * Theme.margin
        text: page.screen.noMatchLabel.text
        visible: page.screen.noMatchLabel.visible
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

    // A short notice that something went to the clipboard.
    Rectangle {
        objectName: "copiedNoticeBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: bottomBars.top
        anchors.bottomMargin: Theme.margin
        width: Math.min(copied.implicitWidth + 2 * Theme.margin, parent.width - 2 * Theme.margin)
        height: copied.implicitHeight + Theme.spacing
        // A pill, also when a large text size makes it two lines tall.
        radius: Math.min(height / 2, Theme.bodySize)
        color: Theme.failureBar
        visible: page.screen.copiedNotice.visible
        Accessible.role: Accessible.AlertMessage
        Accessible.name: copied.text

        Label {
            id: copied
            objectName: "copiedNotice"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: page.screen.copiedNotice.text
            color: Theme.textOnPrimary
            font.pixelSize: Theme.bodySize
        }
    }

    // The bars at the foot of the screen: where the rows were saved, and a call's failure.
    Column {
        id: bottomBars
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        PartLoader {
            width: parent.width
            screen: page.screen
            part: "qrc:/Orvane/views/ExportNoticeBar.qml"
            shown: page.screen.exportNotice.visible
        }
        FailureBar {
            objectName: "failureBar"
            width: parent.width
            text: page.screen.failureLabel.text
            visible: page.screen.failureLabel.visible
            onRetry: page.screen.retryBtn_clickHandler()
        }
    }

    PartLoader {
        anchors.fill: parent
        screen: page.screen
        part: "qrc:/Orvane/views/ResultsLegend.qml"
        shown: page.screen.legendPanel.visible
    }
}
