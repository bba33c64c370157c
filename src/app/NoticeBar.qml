import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Ui

// A short message over the bottom of the shown screen about what just happened on it. It
// fades in each time it is shown, also when it says the same again, so that a second tap
// that fails in the same way shows that it was tried; a tap puts it away. It may hold one
// action, a flat button at its end ("Open", "Copy link").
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
    // Below the message where beside it would leave the message too narrow (a large text
    // size), as Material puts a snackbar's long action.
    readonly property bool stacked: action.visible && action.implicitWidth > 0.4 * width
    readonly property int padding: 12
    implicitHeight: stacked ? padding + message.implicitHeight + action.implicitHeight
                            : Math.max(Theme.barHeight - 8, message.implicitHeight + 2 * padding,
                                       action.visible ? action.implicitHeight : 0)
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    Label {
        id: message
        objectName: "noticeLabel"
        anchors.left: parent.left
        anchors.right: action.visible && !bar.stacked ? action.left : parent.right
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: action.visible && !bar.stacked ? 0 : Theme.margin
        y: bar.stacked ? bar.padding : (bar.height - height) / 2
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
        y: bar.stacked ? bar.height - height : (bar.height - height) / 2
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

    // Beside or above the action, which a tap on the bar would otherwise also dismiss.
    Item {
        anchors.left: parent.left
        anchors.right: action.visible && !bar.stacked ? action.left : parent.right
        anchors.top: parent.top
        anchors.bottom: action.visible && bar.stacked ? action.top : parent.bottom

        // Takes the tap for itself: what lies beneath the bar (a row that opens on a tap)
        // gets none.
        TapHandler {
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: bar.dismissed()
        }
    }
}
