import QtQuick
import QtQuick.Controls
import Orvane.Ui

// One row of the keyword list: the icon and label that the screen worked out for the row.
ItemDelegate {
    id: row

    required property int index
    required property string label
    required property string iconName
    required property string spokenName
    property bool selected
    // Just started: the row lights up for a moment.
    property bool marked
    signal tapped()

    // A running research's spinner turns while the user can see it: the row shown within the
    // list's view, the list on screen and the app in front. Anywhere else it stands still and
    // costs no frame.
    // The part of the list's content within its view.
    property real viewTop
    property real viewBottom
    property real spinAngle: 0
    readonly property bool spinning: iconName === "spinner" && visible && Window.active
        && Window.visibility !== Window.Minimized && y + height > viewTop && y < viewBottom

    objectName: "keywordRow_" + index
    // A keyword too long for one line wraps, and the row grows.
    height: Math.max(Theme.rowHeight, implicitContentHeight + 2 * Theme.rowVerticalPadding)
    highlighted: selected
    leftPadding: Theme.margin
    Accessible.name: spokenName
    onClicked: tapped()
    // Played whole, also when the mark is lifted meanwhile: it ends unlit.
    onMarkedChanged: if (marked) markFade.restart()
    Component.onCompleted: if (marked) markFade.restart()
    background: RowBackground {
        row: row
    }

    // The control's own text stays empty: it would take "&" in a keyword for a shortcut mark.
    // The label draws the text instead.
    contentItem: Row {
        spacing: Theme.margin

        Image {
            objectName: "keywordRowIcon_" + row.index
            anchors.verticalCenter: parent.verticalCenter
            source: Density.picture(Density.icons[row.iconName], Theme.colours.dark)
            sourceSize.width: Theme.rowIconSize
            sourceSize.height: Theme.rowIconSize
            width: Theme.rowIconSize
            height: Theme.rowIconSize
            // Upright whenever it does not turn: a research that completes shows its key so.
            rotation: row.spinning ? row.spinAngle : 0
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - Theme.rowIconSize - Theme.margin
            text: row.label
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.text
            font.pixelSize: Theme.rowTextSize
        }
    }

    // A spoke a step, as a spinner of spokes turns: ten frames a second, a turn in 1.2 s.
    Timer {
        interval: 100
        repeat: true
        running: row.spinning
        onTriggered: row.spinAngle = (row.spinAngle + 30) % 360
    }

    Rectangle {
        id: mark
        objectName: "keywordRowMark_" + row.index
        anchors.fill: parent
        color: Theme.primary
        opacity: 0
        visible: opacity > 0

        SequentialAnimation {
            id: markFade
            NumberAnimation { target: mark; property: "opacity"; to: 0.3; duration: 250 }
            PauseAnimation { duration: 500 }
            NumberAnimation { target: mark; property: "opacity"; to: 0; duration: 1250 }
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.leftMargin: Theme.rowIconSize + 2 * Theme.margin
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.divider
    }
}
