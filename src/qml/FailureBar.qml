import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane

// A call got no answer: what went wrong, in words, and a way to try again.
Rectangle {
    id: bar

    property string text
    signal retry()

    // The message and the button, made once the bar is first shown: most screens open without
    // a failure.
    component Content: Item {
        id: content

        property string text
        signal retry()

        implicitHeight: message.implicitHeight

        Label {
            id: message
            objectName: "failureLabel"
            anchors.left: parent.left
            anchors.leftMargin: Theme.margin
            anchors.right: retry.left
            anchors.verticalCenter: parent.verticalCenter
            text: content.text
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
            onClicked: content.retry()
        }
    }

    color: Theme.failureBar
    implicitHeight: Math.max(Theme.barHeight, loader.implicitHeight + 16)

    Loader {
        id: loader
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        active: bar.visible || status === Loader.Ready
        sourceComponent: Content {}
    }
    Binding {
        target: loader.item
        property: "text"
        value: bar.text
        when: loader.item !== null
    }
    Connections {
        target: loader.item
        function onRetry() { bar.retry(); }
    }
}
