import QtQuick
import QtQuick.Controls
import Orvane.Ui

// Over rows kept from an earlier answer: they are not current.
Rectangle {
    id: note

    property string text

    // The line itself, made once the note is first shown: most of the time the rows are
    // current.
    component Line: Label {
        objectName: "offlineLabel"
        color: Theme.text
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.captionSize
    }

    color: Theme.divider
    implicitHeight: loader.implicitHeight + 12
    Accessible.role: Accessible.StaticText
    Accessible.name: note.text

    Loader {
        id: loader
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        active: note.visible || status === Loader.Ready
        sourceComponent: Line {}
    }
    Binding {
        target: loader.item
        property: "text"
        value: note.text
        when: loader.item !== null
    }
}
