import QtQuick
import QtQuick.Controls
import Orvane

// One row of the keyword list: the icon and label that the renderer picks for the row.
ItemDelegate {
    id: row

    required property int index
    required property var group
    required property var keyword
    required property bool complete
    property var renderer
    property bool selected
    signal tapped()

    objectName: "keywordRow_" + index
    height: 56
    highlighted: selected
    text: renderer.getLabel(group ?? "", keyword ?? "")
    leftPadding: Theme.margin
    onClicked: tapped()

    // A label of its own: the control's text would take "&" in a keyword for a shortcut mark.
    contentItem: Item {
        Image {
            id: rowIcon
            anchors.verticalCenter: parent.verticalCenter
            source: density.getMultiDPIIcon(row.renderer.getIcon(row.group ?? "", row.complete))
            sourceSize: Qt.size(32, 32)
            width: 32
            height: 32
        }
        Label {
            anchors.left: rowIcon.right
            anchors.leftMargin: Theme.margin
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: row.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.text
            font.pixelSize: 16
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.leftMargin: 64
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.divider
    }
}
