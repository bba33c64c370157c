pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Orvane.Ui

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

    // What a row of the list shows: the name, and a check mark on the current choice. As tall
    // as the name, which wraps where it is too long for one line.
    component RowContent: Item {
        id: content

        required property string name
        required property bool marked

        implicitHeight: rowName.implicitHeight

        Label {
            id: rowName
            // Set, so that right to left it is mirrored with the row, whatever the name's
            // own direction.
            horizontalAlignment: Text.AlignLeft
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.rightMargin: Theme.iconSize
            anchors.verticalCenter: parent.verticalCenter
            text: content.name
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: content.marked ? Theme.primary : Theme.text
            font.pixelSize: Theme.rowTextSize
            font.weight: content.marked ? Font.Medium : Font.Normal
        }
        Label {
            objectName: "currentChoiceMark"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: content.marked
            text: "\u2713"
            color: Theme.primary
            font.pixelSize: Theme.rowTextSize
        }
    }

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
        // the screens) closes the picker without a choice. On a desktop the arrow keys move a
        // highlight over the rows, Enter chooses the highlighted row, and typing goes to the
        // search.
        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back
                    || (event.key === Qt.Key_Left && (event.modifiers & Qt.AltModifier))) {
                event.accepted = true;
                picker.popUp.backKey_pressHandler();
            } else if (event.key === Qt.Key_Down || event.key === Qt.Key_Up) {
                event.accepted = true;
                picker.moveHighlight(event.key === Qt.Key_Down ? 1 : -1);
            } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                event.accepted = true;
                if (picker.keyboardUsed && rows.currentIndex >= 0)
                    picker.popUp.list.select(rows.currentIndex);
            } else if (picker.popUp.filterInput.visible && !search.activeFocus
                       && event.text.length > 0 && event.text.charCodeAt(0) >= 0x20
                       && !(event.modifiers & (Qt.ControlModifier | Qt.AltModifier))) {
                event.accepted = true;
                search.forceActiveFocus();
                search.insert(search.cursorPosition, event.text);
                picker.searchEdited();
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
                horizontalAlignment: Text.AlignLeft
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                // A long title wraps, and the title's bar grows.
                height: Math.max(Theme.barHeight, implicitHeight)
                leftPadding: Theme.margin
                rightPadding: Theme.margin
                topPadding: Theme.lineSpacing
                bottomPadding: Theme.lineSpacing
                verticalAlignment: Text.AlignVCenter
                text: picker.popUp.titleLabel.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.text
                font.pixelSize: Theme.titleSize
                font.weight: Font.Medium
                Accessible.role: Accessible.Heading
            }
            // Narrows the rows as the user types; for lists longer than the rows in view.
            TextEntry {
                id: search
                objectName: "filterInput"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: title.bottom
                anchors.leftMargin: Theme.margin
                anchors.rightMargin: Theme.margin
                visible: picker.popUp.filterInput.visible
                height: visible ? implicitHeight : 0
                text: picker.popUp.filterInput.text
                hint: qsTr("Search")
                // The typed text and the hint stand at the start of the line, and clear of the
                // clear button at its end, right to left too.
                horizontalAlignment: TextInput.AlignLeft
                leftPadding: clearSearch.visible && LayoutMirroring.enabled ? clearSearch.width
                                                                             : padding
                rightPadding: clearSearch.visible && !LayoutMirroring.enabled ? clearSearch.width
                                                                               : padding
                inputMethodHints: Qt.ImhNoAutoUppercase
                font.pixelSize: Theme.bodySize
                Accessible.name: qsTr("Search the list")
                onTextEdited: picker.searchEdited()

                ToolButton {
                    id: clearSearch
                    objectName: "clearFilterBtn"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: search.text.length > 0
                    text: "\u00d7"
                    font.pixelSize: Theme.glyphSize
                    Accessible.name: qsTr("Clear the search")
                    onClicked: {
                        search.clear();
                        picker.searchEdited();
                    }
                }
            }
            Rectangle {
                id: rule
                anchors.top: search.visible ? search.bottom : title.bottom
                width: parent.width
                height: 1
                color: Theme.divider
            }

            ListView {
                id: rows
                objectName: "list"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: rule.bottom
                anchors.bottom: closeLabel.top
                clip: true
                model: picker.popUp.list.model
                boundsBehavior: Flickable.StopAtBounds
                Accessible.name: picker.popUp.titleLabel.text
                // Long lists (every country) need a handle to drag.
                ScrollBar.vertical: ScrollBar {
                    policy: rows.contentHeight > rows.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                    minimumSize: 0.08
                }

                delegate: ItemDelegate {
                    id: row

                    required property int index
                    required property string label
                    readonly property bool marked: picker.popUp.markedRow === index

                    objectName: "listPopUpRow_" + index
                    text: label
                    width: rows.width
                    // A long name wraps, and the row grows.
                    height: Math.max(Theme.pickerRowHeight,
                                     implicitContentHeight + topPadding + bottomPadding)
                    leftPadding: Theme.margin
                    // Clear of the scroll bar.
                    rightPadding: Theme.margin + 8
                    highlighted: picker.popUp.list.selectedIndex === index
                                 || (picker.keyboardUsed && ListView.isCurrentItem)
                    Accessible.name: label
                    onClicked: picker.popUp.list.select(index)
                    background: RowBackground {
                        row: row
                    }

                    contentItem: RowContent {
                        name: row.label
                        marked: row.marked
                    }
                }
            }

            Label {
                objectName: "noMatchLabel"
                anchors.centerIn: rows
                width: rows.width - 2 * Theme.margin
                visible: picker.popUp.noMatchLabel.visible
                text: picker.popUp.noMatchLabel.text
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: Theme.secondaryText
                font.pixelSize: Theme.bodySize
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

    // Whether the keyboard has moved the highlight or typed a search: only then is a row
    // highlighted for Enter to choose.
    property bool keyboardUsed: false
    // Rows that fit between the title and the close label: a list longer than that gets the
    // search field.
    readonly property int rowsInView: Math.floor(
        (height - 2 * Theme.popUpMargin - title.height - closeLabel.height - 2)
        / Theme.pickerRowHeight)

    function searchEdited() {
        popUp.filterInput.text = search.text;
        keyboardUsed = true;
        rows.currentIndex = rows.count > 0 ? 0 : -1;
        rows.positionViewAtBeginning();
    }

    function moveHighlight(step: int) {
        if (rows.count === 0)
            return;
        if (!keyboardUsed) {
            keyboardUsed = true;
            rows.currentIndex = popUp.markedRow >= 0 ? popUp.markedRow : 0;
        } else {
            rows.currentIndex = Math.max(0, Math.min(rows.count - 1, rows.currentIndex + step));
        }
        rows.positionViewAtIndex(rows.currentIndex, ListView.Contain);
    }

    onRowsInViewChanged: popUp.setRowsInView(rowsInView)

    // The current choice is in view and the keys reach the picker from the start.
    onOpened: {
        popUp.setRowsInView(rowsInView);
        if (popUp.markedRow >= 0)
            rows.positionViewAtIndex(popUp.markedRow, ListView.Center);
        keys.forceActiveFocus();
    }
    Component.onCompleted: {
        popUp.setRowsInView(rowsInView);
        open();
    }
}
