pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Orvane.Ui
import Orvane.Research

// The rows shown as a chart, in place of the list: a dot per keyword at its monthly searches
// (across, on a log scale) and its competition (up), coloured by its niche, so that keywords
// with many searches and little competition stand out at the bottom on the far side. Under it,
// how many keywords each quarter holds, which screen readers also hear as the chart's
// description. A tap on a dot opens that keyword's details. The page makes it only while shown.
Rectangle {
    id: panel

    required property KeywordView screen
    readonly property ChartPoints points: screen.chartPoints
    readonly property bool mirrored: panel.LayoutMirroring.enabled

    objectName: "chartPanel"
    color: Theme.page

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: content.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        Item {
            id: content
            width: flick.width
            height: below.y + below.height + Theme.margin

            Label {
                id: competitionTitle
                anchors.left: parent.left
                anchors.leftMargin: Theme.margin
                anchors.right: parent.right
                anchors.rightMargin: Theme.margin
                y: Theme.spacing
                text: qsTr("Competition")
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                color: Theme.secondaryText
                font.pixelSize: Theme.captionSize
            }

            // The competition marks beside the plot, at its start.
            Item {
                id: competitionMarks
                anchors.left: parent.left
                anchors.leftMargin: Theme.margin
                anchors.top: plot.top
                anchors.bottom: plot.bottom
                width: Math.max(high.implicitWidth, low.implicitWidth)

                Label {
                    id: high
                    anchors.right: parent.right
                    y: plot.inset - height / 2
                    text: "100"
                    color: Theme.secondaryText
                    font.pixelSize: Theme.captionSize
                }
                Label {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: "50"
                    color: Theme.secondaryText
                    font.pixelSize: Theme.captionSize
                }
                Label {
                    id: low
                    anchors.right: parent.right
                    y: parent.height - plot.inset - height / 2
                    text: "0"
                    color: Theme.secondaryText
                    font.pixelSize: Theme.captionSize
                }
            }

            Rectangle {
                id: plot
                // How far the dots at the edges stand from the frame.
                readonly property real inset: chart.dotSize / 2
                // Where across the plot a share of the axis stands, mirrored right to left.
                function across(at: real): real {
                    const x = inset + at * (width - 2 * inset);
                    return panel.mirrored ? width - x : x;
                }

                anchors.left: competitionMarks.right
                anchors.leftMargin: Theme.spacing
                anchors.right: parent.right
                anchors.rightMargin: Theme.margin
                anchors.top: competitionTitle.bottom
                anchors.topMargin: Theme.spacing
                // As tall as it is wide, but leaving room below for the texts on a short screen.
                height: Math.max(160, Math.min(width, flick.height - competitionTitle.height
                                               - searchMarks.height - below.height
                                               - 3 * Theme.margin))
                color: "transparent"
                border.color: Theme.outline
                border.width: 1

                // Where "many searches" and "high competition" begin, over the dots.
                Rectangle {
                    z: 1
                    x: plot.across(panel.points.manySearchesAt)
                    width: 1
                    height: parent.height
                    color: Theme.outline
                }
                Rectangle {
                    z: 1
                    y: parent.height / 2
                    width: parent.width
                    height: 1
                    color: Theme.outline
                }

                ResultsChart {
                    id: chart
                    objectName: "resultsChart"
                    anchors.fill: parent
                    points: panel.points
                    lowNicheColour: Theme.chartLowNiche
                    highNicheColour: Theme.chartHighNiche
                    mirrored: panel.mirrored
                    Accessible.role: Accessible.Chart
                    Accessible.name: panel.screen.chartPanel.text
                    Accessible.description: panel.points.summary

                    TapHandler {
                        onTapped: function(eventPoint, button) {
                            panel.screen.resultsChart_clickHandler(
                                chart.rowAt(eventPoint.position.x, eventPoint.position.y));
                        }
                    }
                }
            }

            // The searches marks under the plot, each centred on its place.
            Item {
                id: searchMarks
                anchors.left: plot.left
                anchors.right: plot.right
                anchors.top: plot.bottom
                height: marksLine.implicitHeight + Theme.spacing

                // The longest mark, the last: as many marks as fit side by side are shown, the
                // first and then every markStep-th.
                TextMetrics {
                    id: longestMark
                    text: panel.points.searchMarkLabels[panel.points.searchMarkLabels.length - 1]
                    font.pixelSize: Theme.captionSize
                }
                readonly property int markStep: Math.max(1, Math.ceil(
                    (longestMark.advanceWidth + 2 * Theme.spacing)
                    * panel.points.searchMarkLabels.length / Math.max(1, width)))
                Label {
                    id: marksLine
                    visible: false
                    text: "0"
                    font.pixelSize: Theme.captionSize
                }
                Repeater {
                    model: panel.points.searchMarkLabels

                    Label {
                        required property string modelData
                        required property int index
                        visible: index % searchMarks.markStep === 0
                        x: Math.max(0, Math.min(searchMarks.width - width,
                                                plot.across(panel.points.searchMarkAt(index))
                                                - width / 2))
                        y: Theme.spacing / 2
                        text: modelData
                        color: Theme.secondaryText
                        font.pixelSize: Theme.captionSize
                    }
                }
            }

            Column {
                id: below
                anchors.left: parent.left
                anchors.leftMargin: Theme.margin
                anchors.right: parent.right
                anchors.rightMargin: Theme.margin
                anchors.top: searchMarks.bottom
                spacing: Theme.spacing

                Label {
                    width: parent.width
                    text: qsTr("Monthly searches (each mark ten times the one before)")
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.secondaryText
                    font.pixelSize: Theme.captionSize
                }
                // What the colours say: the niche, from low to high; wraps with large text.
                Flow {
                    id: nicheKey
                    width: parent.width
                    spacing: Theme.spacing

                    Label {
                        id: nicheLow
                        text: qsTr("Niche: low")
                        color: Theme.text
                        font.pixelSize: Theme.captionSize
                    }
                    Repeater {
                        model: 5

                        Item {
                            id: keyDot
                            required property int index
                            // The chart's mix of its two colours at this level.
                            readonly property color lowColour: chart.lowNicheColour
                            readonly property color highColour: chart.highNicheColour
                            readonly property real share: index / 4
                            width: chart.dotSize * 2
                            height: nicheLow.height

                            Rectangle {
                                anchors.centerIn: parent
                                width: parent.width
                                height: width
                                color: Qt.rgba(
                                    keyDot.lowColour.r + (keyDot.highColour.r - keyDot.lowColour.r) * keyDot.share,
                                    keyDot.lowColour.g + (keyDot.highColour.g - keyDot.lowColour.g) * keyDot.share,
                                    keyDot.lowColour.b + (keyDot.highColour.b - keyDot.lowColour.b) * keyDot.share, 1)
                            }
                        }
                    }
                    Label {
                        text: qsTr("high")
                        color: Theme.text
                        font.pixelSize: Theme.captionSize
                    }
                }
                Label {
                    width: parent.width
                    text: qsTr("Many searches: 1,000 a month or more. High competition: 50 or more.")
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.secondaryText
                    font.pixelSize: Theme.captionSize
                }
                Repeater {
                    model: panel.points.quarterTexts

                    Label {
                        required property string modelData
                        required property int index
                        objectName: "chartQuarter_" + index
                        width: below.width
                        text: modelData
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignLeft
                        color: Theme.text
                        font.pixelSize: Theme.bodySize
                    }
                }
            }
        }
    }
}
