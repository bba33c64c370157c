import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Orvane.Ui

// A button filled with the primary colour, its label in the colour drawn on primary in either
// theme. The body is a rectangle of its own: the style draws its body through a shadow effect,
// which the software renderer (some phones fall back to it) leaves out, and with it the button.
// The label is plain text and `label` shows "&" as itself, where a button's own text takes it
// for a shortcut mark: a text that is not the app's own (a user name) goes there, not in `text`.
Button {
    id: button

    property string label: text

    highlighted: true
    font.capitalization: Font.MixedCase
    Accessible.name: label

    contentItem: Label {
        objectName: button.objectName + "Label"
        text: button.label
        textFormat: Text.PlainText
        font: button.font
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: button.enabled ? Theme.textOnPrimary : Theme.disabledText
    }

    background: Rectangle {
        implicitWidth: 64
        implicitHeight: button.Material.buttonHeight
        radius: 2
        color: button.enabled ? Theme.primary : Theme.disabledButton

        Ripple {
            clipRadius: 2
            width: parent.width
            height: parent.height
            pressed: button.pressed
            anchor: button
            active: button.down || button.visualFocus
            color: button.Material.rippleColor
        }
    }
}
