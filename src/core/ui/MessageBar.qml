import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Ui

// A bar over the foot of a screen: a message and one action, a flat button at the end. The
// button stands beside the message, or below it where that makes the bar lower or where the
// message has a word too long for the room beside the button (with a large text size), as
// Material puts a snackbar's long action. It takes the failure bar's colours, which read well
// in both themes.
Rectangle {
    id: bar

    property alias text: message.text
    property alias messageObjectName: message.objectName
    property alias messageWrapMode: message.wrapMode
    property alias actionText: action.text
    property alias actionObjectName: action.objectName
    signal actionClicked()

    readonly property real besideHeight: Math.max(Theme.barHeight,
                                                  beside.implicitHeight + 2 * messagePadding)
    readonly property real stackedHeight: messagePadding + alone.implicitHeight
                                          + action.implicitHeight
    readonly property bool stacked: stackedHeight < besideHeight
                                    || beside.contentWidth > beside.width + 1
    // Between the bar's edges and the message, and between the button and the bar's end.
    readonly property int messagePadding: 8
    readonly property int actionMargin: 8

    color: Theme.failureBar
    implicitHeight: stacked ? stackedHeight : besideHeight

    // The message as it would be laid out beside the button, and above it.
    Text {
        id: beside
        visible: false
        width: bar.width - Theme.margin - action.width - bar.actionMargin
        text: message.text
        font: message.font
        wrapMode: message.wrapMode
    }
    Text {
        id: alone
        visible: false
        width: bar.width - 2 * Theme.margin
        text: message.text
        font: message.font
        wrapMode: message.wrapMode
    }

    Label {
        id: message
        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        anchors.right: parent.right
        anchors.rightMargin: bar.stacked ? Theme.margin
                                         : action.width + bar.actionMargin
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: bar.stacked
            ? bar.messagePadding + (implicitHeight - bar.height) / 2 : 0
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.captionSize + 1
        color: Theme.failureBarText
    }
    Button {
        id: action
        anchors.right: parent.right
        anchors.rightMargin: bar.actionMargin
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: bar.stacked ? (bar.height - implicitHeight) / 2 : 0
        flat: true
        font.capitalization: Font.MixedCase
        Material.foreground: Theme.failureBarAction
        onClicked: bar.actionClicked()
    }
}
