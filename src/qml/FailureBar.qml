import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane

// A call got no answer: what went wrong, in words, and a way to try again.
Rectangle {
    id: bar

    property alias text: message.text
    signal retry()

    color: Theme.failureBar
    implicitHeight: Math.max(Theme.barHeight, message.implicitHeight + 16)

    Label {
        id: message
        objectName: "failureLabel"
        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        anchors.right: retry.left
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.failureBarText
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.captionSize + 1
    }
    Button {
        id: retry
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        objectName: "retryBtn"
        text: qsTr("Retry")
        flat: true
        font.capitalization: Font.MixedCase
        Material.foreground: Theme.failureBarAction
        onClicked: bar.retry()
    }
}
