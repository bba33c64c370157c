import QtQuick
import QtQuick.Controls
import Orvane

// A button that shows the current choice and opens the list to change it.
ItemDelegate {
    id: choice

    // What is chosen (a country, a language) and the name of the current choice.
    required property string caption
    required property string choiceName

    text: choiceName
    height: Theme.choiceHeight
    leftPadding: 0
    rightPadding: 0
    Accessible.name: caption + ": " + choiceName
    Accessible.role: Accessible.ComboBox

    // A label of its own: a button's text would take "&" in a name for a shortcut mark.
    contentItem: Item {
        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.rightMargin: Theme.iconSize
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Label {
                text: choice.caption
                color: Theme.secondaryText
                font.pixelSize: Theme.captionSize
            }
            Label {
                width: parent.width
                text: choice.choiceName
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: Theme.text
                font.pixelSize: Theme.rowTextSize
            }
        }
        Label {
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            text: "\u25BE"
            color: Theme.secondaryText
            font.pixelSize: Theme.glyphSize
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: choice.enabled ? Theme.outline : Theme.disabledOutline
    }
}
