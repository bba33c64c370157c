pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Ui
import Orvane.Research

// What the icons, the rating image and the message line of a result row mean, drawn with the
// rows' own pictures, over the list until closed. The page makes it only while shown.
Rectangle {
    id: legend

    required property KeywordView screen

    objectName: "legendPanel"
    color: Qt.rgba(0, 0, 0, Theme.veilOpacity)

    // The veil takes the taps meant for the list below; a tap on it closes the legend.
    MouseArea {
        anchors.fill: parent
        onClicked: legend.screen.closeLegendBtn_clickHandler()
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
                    width: parent.width
                    text: legend.screen.legendPanel.text
                    wrapMode: Text.WordWrap
                    color: Theme.text
                    font.pixelSize: Theme.headlineSize
                    Accessible.role: Accessible.Heading
                }
                Repeater {
                    model: legend.screen.legendEntries

                    Item {
                        id: entry
                        required property LegendEntry modelData
                        readonly property string iconName: modelData.iconName
                        readonly property string image: modelData.image
                        width: entries.width
                        height: Math.max(explanation.implicitHeight,
                                         picture.visible ? Theme.rowIconSize : 0)

                        Image {
                            id: picture
                            // At the start of the entry: on the right under a right-to-left
                            // language, as the rows have it.
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            width: entry.iconName !== "" ? Theme.rowIconSize : Theme.ratingImageWidth
                            height: entry.iconName !== "" ? Theme.rowIconSize : Theme.ratingImageHeight
                            sourceSize.width: width
                            sourceSize.height: height
                            // The theme's own version, as the rows show it.
                            source: Density.picture(entry.iconName !== ""
                                                        ? Density.icons[entry.iconName]
                                                        : entry.image, Theme.colours.dark)
                            visible: entry.iconName !== "" || entry.image !== ""
                        }
                        Label {
                            id: explanation
                            anchors.left: picture.visible ? picture.right : parent.left
                            anchors.leftMargin: picture.visible ? Theme.spacing : 0
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: entry.modelData.text
                            wrapMode: Text.Wrap
                            color: Theme.text
                            font.pixelSize: Theme.bodySize
                        }
                    }
                }
                Button {
                    objectName: "closeLegendBtn"
                    anchors.right: parent.right
                    text: legend.screen.closeLegendBtn.text
                    flat: true
                    font.capitalization: Font.MixedCase
                    Material.foreground: Theme.primary
                    onClicked: legend.screen.closeLegendBtn_clickHandler()
                }
            }
        }
    }
}
