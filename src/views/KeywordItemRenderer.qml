import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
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
    icon.source: density.getMultiDPIIcon(renderer.getIcon(group ?? "", complete))
    icon.color: "transparent"
    icon.width: 32
    icon.height: 32
    font.pixelSize: 16
    spacing: Theme.margin
    leftPadding: Theme.margin
    onClicked: tapped()

    Rectangle {
        anchors.left: parent.left
        anchors.leftMargin: 64
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.divider
    }
}
