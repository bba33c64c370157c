pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Orvane

// The list picker: a dark veil the size of the opener's screen, centred on it, and on the veil
// a panel with the title, the rows and the close label. Modal: nothing beneath takes input.
Popup {
    id: picker

    required property ListPopUp popUp

    objectName: "listPopUp"
    modal: true
    dim: false
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    anchors.centerIn: parent
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 120 }
    }
    exit: null

    background: Rectangle {
        objectName: "listPopUpVeil"
        color: Theme.veil
        opacity: Theme.veilOpacity
    }

    FocusScope {
        id: keys
        anchors.fill: parent
        focus: true
        // The device's back control (Back on a phone, Escape or Alt+Left on a desktop, as for
        // the screens) closes the picker without a choice.
        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back
                    || (event.key === Qt.Key_Left && (event.modifiers & Qt.AltModifier))) {
                event.accepted = true;
                picker.popUp.backKey_pressHandler();
            }
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: Theme.popUpMargin
            color: Theme.page
            radius: 4

            Label {
                id: title
                objectName: "titleLabel"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: Theme.barHeight
                leftPadding: Theme.margin
                rightPadding: Theme.margin
                verticalAlignment: Text.AlignVCenter
                text: picker.popUp.titleLabel.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.text
                font.pixelSize: Theme.titleSize
                font.weight: Font.Medium
                Accessible.role: Accessible.Heading
            }
            Rectangle {
                anchors.top: title.bottom
                width: parent.width
                height: 1
                color: Theme.divider
            }

            ListView {
                id: rows
                objectName: "list"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: title.bottom
                anchors.topMargin: 1
                anchors.bottom: closeLabel.top
                clip: true
                model: picker.popUp.list.model
                boundsBehavior: Flickable.StopAtBounds
                Accessible.name: picker.popUp.titleLabel.text
                // Long lists (every country) need a handle to drag.
                ScrollBar.vertical: ScrollBar {
                    policy: rows.contentHeight > rows.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                    minimumSize: 0.08
                }

                delegate: ItemDelegate {
                    id: row

                    required property int index
                    required property string label
                    readonly property bool marked: picker.popUp.markedIndex === index

                    objectName: "listPopUpRow_" + index
                    text: label
                    width: rows.width
                    height: Theme.pickerRowHeight
                    leftPadding: Theme.margin
                    // Clear of the scroll bar.
                    rightPadding: Theme.margin + 8
                    highlighted: picker.popUp.list.selectedIndex === index
                    Accessible.name: label
                    onClicked: picker.popUp.list.select(index)
                    background: RowBackground {
                        row: row
                    }

                    contentItem: Item {
                        Label {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.rightMargin: Theme.iconSize
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.label
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: row.marked ? Theme.primary : Theme.text
                            font.pixelSize: Theme.rowTextSize
                            font.weight: row.marked ? Font.Medium : Font.Normal
                        }
                        Label {
                            objectName: "currentChoiceMark"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            visible: row.marked
                            text: "\u2713"
                            color: Theme.primary
                            font.pixelSize: Theme.rowTextSize
                        }
                    }
                }
            }

            Rectangle {
                anchors.bottom: closeLabel.top
                width: parent.width
                height: 1
                color: Theme.divider
            }
            Label {
                id: closeLabel
                objectName: "closeLabel"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: Theme.barHeight
                leftPadding: Theme.margin
                rightPadding: Theme.margin
                verticalAlignment: Text.AlignVCenter
                text: picker.popUp.closeLabel.text
                textFormat: Text.PlainText
                color: Theme.primary
                font.pixelSize: Theme.bodySize
                font.weight: Font.Medium
                Accessible.role: Accessible.Button
                Accessible.name: text

                TapHandler { onTapped: picker.popUp.closeLabel_clickHandler() }
            }
        }
    }

    // The current choice is in view and the keys reach the picker from the start.
    onOpened: {
        if (popUp.markedIndex >= 0)
            rows.positionViewAtIndex(popUp.markedIndex, ListView.Center);
        keys.forceActiveFocus();
    }
    Component.onCompleted: open()
}
