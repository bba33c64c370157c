import QtQuick
import QtQuick.Controls
import Orvane.Ui

// One row of the keyword list: the icon and label that the screen worked out for the row.
ItemDelegate {
    id: row

    required property int index
    required property string label
    required property string iconName
    required property string spokenName
    property bool selected
    signal tapped()

    objectName: "keywordRow_" + index
    // A keyword too long for one line wraps, and the row grows.
    height: Math.max(Theme.rowHeight, implicitContentHeight + 2 * Theme.rowVerticalPadding)
    highlighted: selected
    leftPadding: Theme.margin
    Accessible.name: spokenName
    onClicked: tapped()
    background: RowBackground {
        row: row
    }

    // The control's own text stays empty: it would take "&" in a keyword for a shortcut mark.
    // The label draws the text instead.
    contentItem: Row {
        spacing: Theme.margin

        Image {
            objectName: "keywordRowIcon_" + row.index
            anchors.verticalCenter: parent.verticalCenter
            source: Density.picture(Density.icons[row.iconName], Theme.colours.dark)
            sourceSize.width: Theme.rowIconSize
            sourceSize.height: Theme.rowIconSize
            width: Theme.rowIconSize
            height: Theme.rowIconSize
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - Theme.rowIconSize - Theme.margin
            text: row.label
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.text
            font.pixelSize: Theme.rowTextSize
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.leftMargin: Theme.rowIconSize + 2 * Theme.margin
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.divider
    }
}
