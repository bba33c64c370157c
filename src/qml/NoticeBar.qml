import QtQuick
import QtQuick.Controls
import Orvane

// A short message over the bottom of the shown screen about what just happened on it. It
// fades in each time it is shown, also when it says the same again, so that a second tap
// that fails in the same way shows that it was tried; a tap puts it away.
Rectangle {
    id: bar

    property alias text: message.text
    signal dismissed()

    function flash() {
        appear.restart();
    }

    visible: text.length > 0
    color: Theme.failureBar
    radius: 4
    implicitHeight: Math.max(Theme.barHeight - 8, message.implicitHeight + 24)
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    Label {
        id: message
        objectName: "noticeLabel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        color: Theme.textOnPrimary
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.captionSize + 1
    }

    NumberAnimation {
        id: appear
        target: bar
        property: "opacity"
        from: 0
        to: 1
        duration: 150
    }

    // Takes the tap for itself: what lies beneath it (a row that opens on a tap) gets none.
    TapHandler {
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: bar.dismissed()
    }
}
