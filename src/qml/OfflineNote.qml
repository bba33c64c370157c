import QtQuick
import QtQuick.Controls
import Orvane

// Over rows kept from an earlier answer: they are not current.
Rectangle {
    id: note

    property alias text: label.text

    color: Theme.divider
    implicitHeight: label.implicitHeight + 12
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

    Label {
        id: label
        objectName: "offlineLabel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.text
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.captionSize
    }
}
