import QtQuick
import QtQuick.Controls
import Orvane.Ui

// A single-line text field with its label above it at all times, its hint inside while it is
// empty, and under its line a message about what was typed. Disabled, its label, hint, text
// and line fade as Material's disabled controls do.
TextEntry {
    id: field

    // Says what the field is for, above it and to a screen reader.
    required property string label
    // A message about the field's text (a refusal of it); empty shows none.
    property string message
    property string messageObjectName

    readonly property bool hasMessage: message !== ""

    topPadding: caption.height + 8
    bottomPadding: 16 + (hasMessage ? messageLabel.implicitHeight + 4 : 0)
    leftPadding: 0
    rightPadding: 0
    // Set, so that right to left mirrors it: the typed text, the hint, the label and the
    // message stand at the same side as the screen's other lines, whatever their words.
    horizontalAlignment: TextInput.AlignLeft
    color: enabled ? Theme.text : Theme.disabledText
    placeholderTextColor: enabled ? Theme.placeholderText : Theme.disabledText
    font.pixelSize: Theme.rowTextSize
    Accessible.name: label
    Accessible.description: hasMessage ? message : hint

    background: Rectangle {
        y: field.height - field.bottomPadding + 8 - height
        implicitWidth: 120
        height: field.activeFocus || field.hasMessage ? 2 : 1
        color: !field.enabled ? Theme.disabledOutline
             : field.hasMessage ? Theme.error
             : field.activeFocus ? Theme.accent : Theme.outline
    }

    Label {
        id: caption
        objectName: field.objectName + "Label"
        width: field.width
        text: field.label
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.WordWrap
        color: !field.enabled ? Theme.disabledText
             : field.hasMessage ? Theme.error : Theme.secondaryText
        font.pixelSize: Theme.captionSize
    }

    Label {
        id: messageLabel
        objectName: field.messageObjectName
        y: field.height - field.bottomPadding + 8 + 4
        width: field.width
        text: field.message
        horizontalAlignment: Text.AlignLeft
        visible: field.hasMessage
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Theme.error
        font.pixelSize: Theme.captionSize
    }
}
