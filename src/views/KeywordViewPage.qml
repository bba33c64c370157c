pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQml.Models
import Orvane

ScreenPage {
    id: page

    required property KeywordView screen

    // What stands above the rows, one under the other: the filter field, then the count with
    // the list's tools. Each hides itself when it has nothing to show.
    Column {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top

        Item {
            width: parent.width
            height: Theme.barHeight
            visible: page.screen.filterInput.visible

            TextField {
                objectName: "filterInput"
                anchors.left: parent.left
                anchors.leftMargin: Theme.margin
                anchors.right: closeFilter.left
                anchors.verticalCenter: parent.verticalCenter
                placeholderText: qsTr("Keywords that contain")
                text: page.screen.filterInput.text
                inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                Accessible.name: qsTr("Find keywords")
                onTextEdited: page.screen.filterInput.text = text
                // Ready for typing as soon as it opens.
                onVisibleChanged: if (visible) forceActiveFocus()
            }
            ToolButton {
                id: closeFilter
                objectName: "closeFilterBtn"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                readonly property string iconName: "close"
                icon.source: Density.icons[closeFilter.iconName]
                icon.color: Theme.secondaryText
                icon.width: Theme.iconSize
                icon.height: Theme.iconSize
                display: AbstractButton.IconOnly
                Accessible.name: page.screen.closeFilterBtn.text
                onClicked: page.screen.closeFilterBtn_clickHandler()
            }
        }

        Item {
            id: tools
            objectName: "resultTools"
            width: parent.width
            height: Theme.barHeight
            visible: page.screen.countLabel.visible

            // The count is never cut; the order's name gives way when space is short.
            Label {
                id: count
                objectName: "countLabel"
                anchors.left: parent.left
                anchors.leftMargin: Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                text: page.screen.countLabel.text
                color: Theme.secondaryText
                font.pixelSize: Theme.captionSize + 1
            }
            ToolButton {
                id: sort
                objectName: "sortBtn"
                anchors.right: share.left
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, share.x - count.x - count.width - Theme.spacing)
                text: page.screen.sortBtn.text
                font.capitalization: Font.MixedCase
                font.pixelSize: Theme.captionSize + 1
                Accessible.name: qsTr("Sort: %1").arg(text)
                onClicked: sortMenu.open()

                Menu {
                    id: sortMenu
                    objectName: "sortMenu"
                    y: sort.height

                    Instantiator {
                        model: page.screen.sortChoices
                        delegate: MenuItem {
                            required property string modelData
                            required property int index
                            objectName: "sortChoice_" + index
                            text: modelData
                            checkable: true
                            checked: index === page.screen.sortIndex
                            onTriggered: page.screen.sortBtn_changeHandler(index)
                        }
                        onObjectAdded: (index, object) => sortMenu.insertItem(index, object as MenuItem)
                        onObjectRemoved: (index, object) => sortMenu.removeItem(object as MenuItem)
                    }
                }
            }
            ToolButton {
                id: share
                objectName: "shareBtn"
                anchors.right: legend.left
                anchors.verticalCenter: parent.verticalCenter
                readonly property string iconName: "share"
                icon.source: Density.icons[share.iconName]
                icon.color: Theme.secondaryText
                icon.width: Theme.iconSize
                icon.height: Theme.iconSize
                display: AbstractButton.IconOnly
                Accessible.name: qsTr("Share the keywords shown")
                onClicked: shareMenu.open()

                Menu {
                    id: shareMenu
                    y: share.height

                    MenuItem {
                        objectName: "exportBtn"
                        text: page.screen.exportBtn.text
                        enabled: page.screen.exportBtn.enabled
                        onTriggered: page.screen.exportBtn_clickHandler()
                    }
                    MenuItem {
                        objectName: "copyBtn"
                        text: page.screen.copyBtn.text
                        onTriggered: page.screen.copyBtn_clickHandler()
                    }
                }
            }
            ToolButton {
                id: legend
                objectName: "legendBtn"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                readonly property string iconName: "legend"
                icon.source: Density.icons[legend.iconName]
                icon.color: Theme.secondaryText
                icon.width: Theme.iconSize
                icon.height: Theme.iconSize
                display: AbstractButton.IconOnly
                Accessible.name: page.screen.legendBtn.text
                onClicked: page.screen.legendBtn_clickHandler()
            }
            Divider {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
            }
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

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: bottomBars.top
        anchors.bottomMargin: Theme.margin
        width: Math.min(copied.implicitWidth + 2 * Theme.margin, parent.width - 2 * Theme.margin)
        height: copied.implicitHeight + Theme.spacing
        radius: height / 2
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
            elide: Text.ElideRight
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

        Rectangle {
            width: parent.width
            implicitHeight: Math.max(Theme.barHeight, notice.implicitHeight + 16)
            color: Theme.failureBar
            visible: page.screen.exportNotice.visible

            Label {
                id: notice
                objectName: "exportNotice"
                anchors.left: parent.left
                anchors.leftMargin: Theme.margin
                anchors.right: closeNotice.left
                anchors.verticalCenter: parent.verticalCenter
                text: page.screen.exportNotice.text
                color: Theme.textOnPrimary
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                font.pixelSize: Theme.captionSize + 1
            }
            Button {
                id: closeNotice
                objectName: "closeNoticeBtn"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: page.screen.closeNoticeBtn.text
                flat: true
                font.capitalization: Font.MixedCase
                Material.foreground: Theme.accent
                onClicked: page.screen.closeNoticeBtn_clickHandler()
            }
        }
        FailureBar {
            objectName: "failureBar"
            width: parent.width
            text: page.screen.failureLabel.text
            visible: page.screen.failureLabel.visible
            onRetry: page.screen.retryBtn_clickHandler()
        }
    }

    // What the icons and the rating image of a row mean, over the list until closed.
    Rectangle {
        objectName: "legendPanel"
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, Theme.veilOpacity)
        visible: page.screen.legendPanel.visible

        // The veil takes the taps meant for the list below; a tap on it closes the legend.
        MouseArea {
            anchors.fill: parent
            onClicked: page.screen.closeLegendBtn_clickHandler()
        }
        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.popUpMargin, 480)
            height: Math.min(entries.implicitHeight + 2 * Theme.margin,
                             parent.height - 2 * Theme.popUpMargin)
            color: Theme.page
            radius: 4

            Flickable {
                anchors.fill: parent
                anchors.margins: Theme.margin
                contentHeight: entries.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                Column {
                    id: entries
                    width: parent.width
                    spacing: Theme.spacing

                    Label {
                        text: page.screen.legendPanel.text
                        color: Theme.text
                        font.pixelSize: Theme.headlineSize
                        Accessible.role: Accessible.Heading
                    }
                    Repeater {
                        model: page.screen.legendEntries

                        Item {
                            id: entry
                            required property var modelData
                            readonly property string iconName: modelData.iconName ?? ""
                            readonly property string image: modelData.image ?? ""
                            width: entries.width
                            height: Math.max(explanation.implicitHeight,
                                             picture.visible ? Theme.iconSize : 0)

                            Image {
                                id: picture
                                anchors.verticalCenter: parent.verticalCenter
                                width: entry.iconName !== "" ? Theme.iconSize : Theme.ratingImageWidth
                                height: entry.iconName !== "" ? Theme.iconSize : Theme.ratingImageHeight
                                sourceSize.width: width
                                sourceSize.height: height
                                source: entry.iconName !== "" ? Density.icons[entry.iconName]
                                                              : entry.image
                                visible: entry.iconName !== "" || entry.image !== ""
                            }
                            Label {
                                id: explanation
                                anchors.left: picture.visible ? picture.right : parent.left
                                anchors.leftMargin: picture.visible ? Theme.spacing : 0
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                text: entry.modelData.text
                                wrapMode: Text.WordWrap
                                color: Theme.text
                                font.pixelSize: Theme.bodySize
                            }
                        }
                    }
                    Button {
                        objectName: "closeLegendBtn"
                        anchors.right: parent.right
                        text: page.screen.closeLegendBtn.text
                        flat: true
                        font.capitalization: Font.MixedCase
                        Material.foreground: Theme.primary
                        onClicked: page.screen.closeLegendBtn_clickHandler()
                    }
                }
            }
        }
    }
}
