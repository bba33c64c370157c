import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// A call got no answer: what went wrong, in words, and a way to try again.
Rectangle {
    id: bar

    property alias text: message.text
    signal retry()

    color: "#323232"
    implicitHeight: Math.max(56, content.implicitHeight + 16)

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: 8

        Label {
            id: message
            objectName: "failureLabel"
            color: "white"
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.captionSize + 1
            Layout.fillWidth: true
        }
        Button {
            objectName: "retryBtn"
            text: qsTr("Retry")
            flat: true
            font.capitalization: Font.MixedCase
            palette.buttonText: Theme.accent
            onClicked: bar.retry()
        }
    }
}
