import QtQuick
import Orvane.Ui

// One row of a research's results: its icon, keyword and message line, and its rating image,
// all worked out by the screen. A tap opens the result's details (tapped), a press and hold
// copies its keyword (pressedAndHeld); a
// long list is flicked through quickly, so the row is plain items that only bind. A long
// keyword, or a message line too long for the row, wraps, and then the row grows.
Item {
    id: row

    required property int index
    required property string label
    required property string iconName
    required property string decoratorSource
    required property string message

    // The row the arrow keys have reached in the focused list: Enter opens it.
    property bool keyboardCurrent: false

    signal pressedAndHeld()
    signal tapped()

    objectName: "resultRow_" + index
    height: Math.max(Theme.resultRowHeight, keyword.height + message.height + 4
                                                   + 2 * Theme.rowVerticalPadding)
    Accessible.role: Accessible.ListItem
    Accessible.name: label + ", " + message

    Rectangle {
        anchors.fill: parent
        visible: row.keyboardCurrent
        color: Theme.divider
    }
    TapHandler {
        // The release that ends a press and hold is no tap: Qt's handler reports one too.
        property bool held: false

        onPressedChanged: if (pressed) held = false
        onLongPressed: {
            held = true;
            row.pressedAndHeld();
        }
        onTapped: if (!held) row.tapped()
    }

    Image {
        id: icon
        objectName: "resultIcon_" + row.index
        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.rowIconSize
        height: Theme.rowIconSize
        sourceSize.width: Theme.rowIconSize
        sourceSize.height: Theme.rowIconSize
        source: Density.picture(Density.icons[row.iconName], Theme.colours.dark)
    }
    Text {
        id: keyword
        anchors.left: icon.right
        anchors.leftMargin: Theme.margin
        anchors.right: rating.left
        anchors.rightMargin: Theme.spacing
        // Keyword and message line stand together in the middle of the row.
        y: Math.round((row.height - height - message.height - 4) / 2)
        objectName: "resultKeyword_" + row.index
        text: row.label
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.text
        font.pixelSize: Theme.rowTextSize
    }
    Text {
        id: message
        objectName: "resultMessage_" + row.index
        // The whole width below the rating image, so that the cost still shows beside
        // the largest figures.
        anchors.left: keyword.left
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.top: keyword.bottom
        anchors.topMargin: 4
        text: row.message
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.resultListMessage
        color: Theme.resultListMessageColor
    }
    Image {
        id: rating
        objectName: "resultRating_" + row.index
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        // On the keyword's first line, on whole pixels so the bars stay sharp.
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
