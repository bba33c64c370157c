import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane

// Where the results were saved, or why not, until closed. The page makes it only while shown.
Rectangle {
    id: bar

    required property KeywordView screen

    implicitHeight: Math.max(Theme.barHeight, notice.implicitHeight + 16)
    color: Theme.failureBar

    Label {
        id: notice
        objectName: "exportNotice"
        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        anchors.right: closeNotice.left
        anchors.verticalCenter: parent.verticalCenter
        text: bar.screen.exportNotice.text
        color: Theme.textOnPrimary
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        font.pixelSize: Theme.captionSize + 1
    }
    Button {
        id: closeNotice
        objectName: "closeNoticeBtn"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: bar.screen.closeNoticeBtn.text
        flat: true
        font.capitalization: Font.MixedCase
        Material.foreground: Theme.accent
        onClicked: bar.screen.closeNoticeBtn_clickHandler()
    }
}
