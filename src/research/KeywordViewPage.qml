pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Ui
import Orvane.Research

ScreenPage {
    id: page

    required property KeywordView screen

    // What stands above the rows, one under the other: the note over rows kept for offline use
    // and the filter field while the search is open. The count with the list's tools heads the
    // list itself.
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
            part: "qrc:/Orvane/Research/ResultsFilterBar.qml"
            shown: page.screen.filterInput.visible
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
        // The chart stands in its place while shown.
        visible: !page.screen.chartPanel.visible
        // Reached by Tab; the arrows move between rows and Enter opens a row's details.
        activeFocusOnTab: true
        Keys.onReturnPressed: page.screen.resultsList_clickHandler(rows.currentIndex)
        Keys.onEnterPressed: page.screen.resultsList_clickHandler(rows.currentIndex)
        ScrollIndicator.vertical: ScrollIndicator {}
        Accessible.name: qsTr("Keyword results")
        // The first row starts below the tools, which stand over the list.
        topMargin: toolsArea.visible ? tools.height : 0
        // The tools scroll away with the rows and come back as soon as the rows are pulled
        // down, as Material's scrolling bars do: with a large text size they would otherwise
        // take a third of the screen. (A header of the list cannot be used: this Qt makes a
        // list's header outside the page's context.)
        property real lastContentY: contentY
        onContentYChanged: {
            tools.hidden = Math.max(0, Math.min(tools.height, tools.hidden + contentY - lastContentY));
            lastContentY = contentY;
        }
        // With new rows, or tools of another height, the list starts again at its first row.
        onTopMarginChanged: {
            tools.hidden = 0;
            positionViewAtBeginning();
        }

        delegate: ResultItemRenderer {
            id: resultRow
            width: rows.width
            onPressedAndHeld: page.screen.resultsList_pressAndHoldHandler(resultRow.index)
            onTapped: page.screen.resultsList_clickHandler(resultRow.index)
            keyboardCurrent: resultRow.ListView.isCurrentItem && rows.activeFocus
        }
    }

    // Where the tools stand over the list; they slide up out of it as the rows scroll.
    Item {
        id: toolsArea
        objectName: "resultsTools"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        height: tools.height - tools.hidden
        visible: page.screen.countLabel.visible
        clip: true

        ResultsTools {
            id: tools
            // How much of it has scrolled away.
            property real hidden: 0
            width: parent.width
            y: -hidden
            height: implicitHeight
            screen: page.screen
        }
    }

    PartLoader {
        id: chartArea
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: toolsArea.bottom
        anchors.bottom: bottomBars.top
        screen: page.screen
        part: "qrc:/Orvane/Research/ResultsChartPanel.qml"
        shown: page.screen.chartPanel.visible
    }
    // The tools stand whole over the chart, and over the list again after it.
    Connections {
        target: page.screen.chartPanel
        function onVisibleChanged() {
            tools.hidden = 0;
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
            part: "qrc:/Orvane/Research/ExportNoticeBar.qml"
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
        part: "qrc:/Orvane/Research/ResultsLegend.qml"
        shown: page.screen.legendPanel.visible
    }

    PartLoader {
        screen: page.screen
        part: "qrc:/Orvane/Research/ResultDetailsSheet.qml"
        shown: page.screen.detailsSheet.visible
    }
}
