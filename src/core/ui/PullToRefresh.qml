import QtQuick
import QtQuick.Controls
import Orvane.Ui

// Pulling a list down over its top and letting go asks for its rows again. The rows keep
// still (the list stops its content at its bounds); a round indicator comes down from the
// list's top edge as far as it is pulled, with an arrow drawn round as far as a release would
// refresh, and spins while the refresh is on its way. Lay it over the list it watches, and
// bind the list's drag to it; the list's boundsBehavior lets a drag go over its bounds, and
// its boundsMovement stops the content there.
Item {
    id: pull

    // The list's draggingVertically and verticalOvershoot.
    property bool dragging: false
    property real overshoot: 0
    // Whether a refresh is on its way.
    property bool refreshing: false
    // Let go past the threshold.
    signal pulled()

    readonly property real threshold: Theme.rowHeight * 1.25
    readonly property real distance: dragging ? Math.max(0, -overshoot) : 0
    // Whether letting go now refreshes; kept as it was at the moment the finger lifts.
    property bool armed: false
    readonly property int discSize: Theme.iconSize + 8

    clip: true
    visible: refreshing || distance > 0

    onDistanceChanged: {
        if (dragging)
            armed = distance >= threshold;
    }
    onDraggingChanged: {
        if (!dragging && armed) {
            armed = false;
            pulled();
        }
    }

    Rectangle {
        id: disc
        width: pull.discSize
        height: pull.discSize
        radius: width / 2
        x: (pull.width - width) / 2
        // Follows the finger down to its resting place, where it stays while the refresh runs.
        y: pull.refreshing ? Theme.spacing
                           : Math.min(pull.distance / pull.threshold, 1) * (Theme.spacing + height) - height
        Behavior on y {
            enabled: !pull.dragging
            NumberAnimation { duration: 150 }
        }
        color: Theme.page
        border.color: Theme.outline
        border.width: 1

        BusyIndicator {
            objectName: "refreshIndicator"
            anchors.centerIn: parent
            width: parent.width - 8
            height: parent.height - 8
            running: pull.refreshing
            visible: running
            Accessible.name: qsTr("Refreshing")
        }

        // The arrow, drawn round as far as the pull has come to the threshold.
        Canvas {
            id: arrow
            readonly property real progress: Math.min(pull.distance / pull.threshold, 1)
            anchors.fill: parent
            anchors.margins: 10
            visible: !pull.refreshing
            opacity: pull.armed ? 1 : 0.6
            rotation: progress * 180
            onProgressChanged: requestPaint()
            onPaint: {
                var context = getContext("2d");
                context.reset();
                var centre = width / 2;
                var radius = centre - 2;
                var start = -Math.PI / 2;
                var end = start + Math.max(progress, 0.05) * 1.6 * Math.PI;
                context.strokeStyle = Theme.accent;
                context.fillStyle = Theme.accent;
                context.lineWidth = 2.5;
                context.beginPath();
                context.arc(centre, centre, radius, start, end, false);
                context.stroke();
                // The head at the end of the arc, pointing the way it turns.
                var tipX = centre + radius * Math.cos(end);
                var tipY = centre + radius * Math.sin(end);
                var along = end + Math.PI / 2;
                var size = 4.5;
                context.beginPath();
                context.moveTo(tipX + size * Math.cos(along), tipY + size * Math.sin(along));
                context.lineTo(tipX + size * Math.cos(end), tipY + size * Math.sin(end));
                context.lineTo(tipX - size * Math.cos(end), tipY - size * Math.sin(end));
                context.closePath();
                context.fill();
            }
        }
    }
}
