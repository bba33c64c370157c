import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane

// A short message over the bottom of the shown screen about what just happened on it. It
// fades in each time it is shown, also when it says the same again, so that a second tap
// that fails in the same way shows that it was tried; a tap puts it away. It may hold one
// action, a flat button at its end ("Copy link").
Rectangle {
    id: bar

    property alias text: message.text
    // No button without a label.
    property alias actionText: action.text
    signal dismissed()
    signal actionClicked()

    function flash() {
        appear.restart();
    }

    visible: text.length > 0
    color: Theme.failureBar
    radius: 4
    implicitHeight: Math.max(Theme.barHeight - 8, message.implicitHeight + 24,
                             action.visible ? action.implicitHeight : 0)
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    Label {
        id: message
        objectName: "noticeLabel"
        anchors.left: parent.left
        anchors.right: action.visible ? action.left : parent.right
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: action.visible ? 0 : Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        // Mirrored right to left, as the bar is.
        horizontalAlignment: Text.AlignLeft
        textFormat: Text.PlainText
        color: Theme.textOnPrimary
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.captionSize + 1
    }

    Button {
        id: action
        objectName: "noticeActionBtn"
        visible: text.length > 0
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        flat: true
        font.capitalization: Font.MixedCase
        Material.foreground: Theme.failureBarAction
        onClicked: bar.actionClicked()
    }

    NumberAnimation {
        id: appear
        target: bar
        property: "opacity"
        from: 0
        to: 1
        duration: 150
    }

    // Beside the action, which a tap on the bar would otherwise also dismiss.
    Item {
        anchors.left: parent.left
        anchors.right: action.visible ? action.left : parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        TapHandler { onTapped: bar.dismissed() }
    }
}
