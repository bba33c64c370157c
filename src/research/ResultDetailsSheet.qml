pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Ui
import Orvane.Research

// One result's exact figures, in a sheet that rises from the bottom over the list or the
// chart: the keyword, what its icon means, its monthly searches, cost per click, niche and
// competition with the row's rating image, and a copy action. Closed by Close, by a tap
// beside it, by swiping it down, by Escape and by the device's Back. The page makes it only
// while it is shown.
Drawer {
    id: sheet

    required property KeywordView screen
    readonly property ResultDetails details: screen.details

    // A figure: its name at the start, its value in the second half; the value goes below the
    // name where either is too long for its half (large text).
    component Figure: Item {
        id: figure

        required property string name
        required property string value
        readonly property real half: width / 2 - Theme.spacing
        readonly property bool stacked: nameWidth.advanceWidth > half
                                        || valueWidth.advanceWidth > half

        width: parent ? parent.width : 0
        implicitHeight: stacked ? nameLabel.implicitHeight + valueLabel.implicitHeight
                                : Math.max(nameLabel.implicitHeight, valueLabel.implicitHeight)
        Accessible.role: Accessible.StaticText
        Accessible.name: name + ": " + value

        TextMetrics {
            id: nameWidth
            text: figure.name
            font.pixelSize: Theme.bodySize
        }
        TextMetrics {
            id: valueWidth
            text: figure.value
            font.pixelSize: Theme.bodySize
        }
        Label {
            id: nameLabel
            anchors.left: parent.left
            width: figure.stacked ? parent.width : figure.half
            text: figure.name
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignLeft
            color: Theme.secondaryText
            font.pixelSize: Theme.bodySize
        }
        Label {
            id: valueLabel
            objectName: figure.objectName + "Value"
            anchors.right: parent.right
            y: figure.stacked ? nameLabel.implicitHeight : 0
            width: figure.stacked ? parent.width : parent.width / 2
            text: figure.value
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            color: Theme.text
            font.pixelSize: Theme.bodySize
        }
    }

    objectName: "detailsDrawer"
    edge: Qt.BottomEdge
    // Modal without a veil: a veil would cover the title bar too, whose buttons then look
    // usable but faint. A tap beside the sheet closes it.
    modal: true
    dim: false
    focus: true
    width: parent ? parent.width : 0
    height: Math.min(entries.implicitHeight + 2 * Theme.margin,
                     parent ? parent.height * 0.9 : 0)
    padding: 0

    // Drawn plainly, so that the software renderer draws it too.
    background: Rectangle {
        color: Theme.page
        // Its edge over the screen beneath.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 1
            color: Theme.outline
        }
    }

    onClosed: sheet.screen.closeDetailsBtn_clickHandler()
    Component.onCompleted: open()

    Flickable {
        objectName: "detailsSheet"
        anchors.fill: parent
        Accessible.role: Accessible.Dialog
        Accessible.name: sheet.screen.detailsSheet.text
        contentHeight: entries.implicitHeight + 2 * Theme.margin
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        Column {
            id: entries
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.spacing

            // The handle that says the sheet can be swiped away.
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 32
                height: 4
                radius: 2
                color: Theme.outline
            }
            Label {
                objectName: "detailsKeyword"
                width: parent.width
                text: sheet.details.keyword
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                color: Theme.text
                font.pixelSize: Theme.headlineSize
                Accessible.role: Accessible.Heading
            }
            Item {
                width: parent.width
                height: Math.max(icon.height, meaning.implicitHeight)

                Image {
                    id: icon
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.rowIconSize
                    height: Theme.rowIconSize
                    sourceSize.width: Theme.rowIconSize
                    sourceSize.height: Theme.rowIconSize
                    source: Density.picture(Density.icons[sheet.details.iconName],
                                            Theme.colours.dark)
                }
                Label {
                    id: meaning
                    objectName: "detailsIconMeaning"
                    anchors.left: icon.right
                    anchors.leftMargin: Theme.spacing
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: sheet.details.iconMeaning
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.text
                    font.pixelSize: Theme.bodySize
                }
            }
            Figure {
                objectName: "detailsSearches"
                name: qsTr("Monthly searches")
                value: sheet.details.searches
            }
            Figure {
                objectName: "detailsCost"
                name: qsTr("Cost per click")
                value: sheet.details.cost
            }
            Figure {
                objectName: "detailsNiche"
                name: qsTr("Niche")
                value: sheet.details.niche
            }
            Figure {
                objectName: "detailsCompetition"
                name: qsTr("Competition")
                value: sheet.details.competition
            }
            Item {
                width: parent.width
                height: Math.max(rating.height, ratingText.implicitHeight)

                Label {
                    id: ratingText
                    anchors.left: parent.left
                    anchors.right: rating.left
                    anchors.rightMargin: Theme.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("As the row shows them: niche on the left, competition on the right")
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.secondaryText
                    font.pixelSize: Theme.captionSize
                }
                Image {
                    id: rating
                    objectName: "detailsRating"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.ratingImageWidth
                    height: Theme.ratingImageHeight
                    sourceSize.width: Theme.ratingImageWidth
                    sourceSize.height: Theme.ratingImageHeight
                    source: Density.picture(sheet.details.ratingImage, Theme.colours.dark)
                    Accessible.role: Accessible.Graphic
                    Accessible.name: qsTr("Niche %1, competition %2")
                        .arg(sheet.details.niche).arg(sheet.details.competition)
                }
            }
            Label {
                objectName: "detailsCopied"
                width: parent.width
                visible: sheet.screen.copiedNotice.visible
                text: sheet.screen.copiedNotice.text
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                color: Theme.secondaryText
                font.pixelSize: Theme.bodySize
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            Flow {
                anchors.right: parent.right
                width: Math.min(parent.width, copy.implicitWidth + close.implicitWidth + spacing)
                layoutDirection: Qt.RightToLeft
                spacing: Theme.spacing

                Button {
                    id: close
                    objectName: "closeDetailsBtn"
                    text: sheet.screen.closeDetailsBtn.text
                    flat: true
                    font.capitalization: Font.MixedCase
                    Material.foreground: Theme.primary
                    onClicked: sheet.close()
                }
                Button {
                    id: copy
                    objectName: "copyDetailsBtn"
                    text: sheet.screen.copyDetailsBtn.text
                    flat: true
                    font.capitalization: Font.MixedCase
                    Material.foreground: Theme.primary
                    onClicked: sheet.screen.copyDetailsBtn_clickHandler()
                }
            }
        }
    }
}
