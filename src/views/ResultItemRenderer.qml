import QtQuick
import Orvane

// One row of a research's results: its icon, keyword and message line, and its rating image,
// all worked out by the screen. Rows take no taps; a long list is flicked through quickly,
// so the row is plain items that only bind.
Item {
    id: row

    required property int index
    required property string label
    required property string iconName
    required property string decoratorSource
    required property string message

    objectName: "resultRow_" + index
    height: Theme.resultRowHeight
    Accessible.role: Accessible.ListItem
    Accessible.name: label + ", " + message

    Image {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.iconSize
        height: Theme.iconSize
        sourceSize.width: Theme.iconSize
        sourceSize.height: Theme.iconSize
        source: Density.picture(Density.icons[row.iconName], Theme.colours.dark)
    }
    Text {
        id: keyword
        anchors.left: icon.right
        anchors.leftMargin: Theme.margin
        anchors.right: rating.left
        anchors.rightMargin: Theme.spacing
        anchors.bottom: parent.verticalCenter
        anchors.bottomMargin: -2
        text: row.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.text
        font.pixelSize: Theme.rowTextSize
    }
    Text {
        objectName: "resultMessage_" + row.index
        // The whole width below the rating image, so that the cost still shows beside
        // the largest figures.
        anchors.left: keyword.left
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.top: parent.verticalCenter
        anchors.topMargin: 4
        text: row.message
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: Theme.resultListMessage
        color: Theme.resultListMessageColor
    }
    Image {
        id: rating
        objectName: "resultRating_" + row.index
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        // On the keyword's line, on whole pixels so the bars stay sharp.
        y: Math.round(keyword.y + keyword.baselineOffset) + 2 - height
        width: Theme.ratingImageWidth
        height: Theme.ratingImageHeight
        sourceSize.width: Theme.ratingImageWidth
        sourceSize.height: Theme.ratingImageHeight
        source: Density.picture(row.decoratorSource, Theme.colours.dark)
    }
    Rectangle {
        anchors.left: keyword.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.divider
    }
}
