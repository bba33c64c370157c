import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Ui

// The main action of a form: a button filled with the primary colour that shows a busy
// indicator beside its label while what it started is on its way. Disabled, it greys out as
// Material's raised buttons do.
FilledButton {
    id: button

    // What the button started is on its way.
    property bool busy
    property string busyObjectName
    // What a screen reader says of the busy indicator.
    property string busyName

    TextMetrics {
        id: labelMetrics
        font: button.font
        text: button.label
    }

    // Left of the label, which stays where it is.
    BusyIndicator {
        objectName: button.busyObjectName
        anchors.right: parent.horizontalCenter
        anchors.rightMargin: labelMetrics.width / 2 + 4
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
