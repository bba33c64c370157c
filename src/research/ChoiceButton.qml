import QtQuick
import QtQuick.Controls
import Orvane.Ui

// A button that shows the current choice and opens the list to change it.
ItemDelegate {
    id: choice

    // What is chosen (a country, a language) and the name of the current choice.
    required property string caption
    required property string choiceName

    text: choiceName
    // A long name (a country's) wraps, and the button grows.
    height: Math.max(Theme.choiceHeight, implicitContentHeight + 2 * Theme.rowVerticalPadding)
    leftPadding: 0
    rightPadding: 0
    Accessible.name: caption + ": " + choiceName
    Accessible.role: Accessible.ComboBox

    // A label of its own: a button's text would take "&" in a name for a shortcut mark.
    contentItem: ChoiceContent {
        caption: choice.caption
        choiceName: choice.choiceName
    }

    // The caption over the name of the choice, and the arrow. As tall as the two texts: the
    // name wraps where it is too long for one line.
    component ChoiceContent: Item {
        id: content

        required property string caption
        required property string choiceName

        implicitHeight: texts.implicitHeight

        Column {
            id: texts
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.rightMargin: Theme.iconSize
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Label {
                width: parent.width
                text: content.caption
                // Mirrored right to left with the rest of the form.
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.WordWrap
                color: Theme.secondaryText
                font.pixelSize: Theme.captionSize
            }
            Label {
                width: parent.width
                text: content.choiceName
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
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
