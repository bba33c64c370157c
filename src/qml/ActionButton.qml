import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane

// The main action of a form: a raised button in the primary colour that shows a busy indicator
// beside its label while what it started is on its way. Disabled, it greys out as Material's
// raised buttons do.
Button {
    id: button

    // What the button started is on its way.
    property bool busy
    property string busyObjectName
    // What a screen reader says of the busy indicator.
    property string busyName

    highlighted: true
    Material.accent: Theme.primary
    font.capitalization: Font.MixedCase
    Accessible.name: text

    contentItem: Label {
        text: button.text
        font: button.font
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: button.enabled ? Theme.textOnPrimary : Theme.disabledText
    }

    TextMetrics {
        id: label
        font: button.font
        text: button.text
    }

    // Left of the label, which stays where it is.
    BusyIndicator {
        objectName: button.busyObjectName
        anchors.right: parent.horizontalCenter
        anchors.rightMargin: label.width / 2 + 4
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.glyphSize + 4
        height: width
        padding: 2
        running: button.busy
        visible: running
        Material.accent: button.enabled ? Theme.textOnPrimary : Theme.disabledText
        Accessible.name: button.busyName
    }
}
