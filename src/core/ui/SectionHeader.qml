import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane.Ui

// The small heading above a group of rows.
Label {
    color: Theme.primary
    font.pixelSize: Theme.captionSize
    font.weight: Font.Medium
    topPadding: 20
    bottomPadding: 8
    // At the start of the line, right to left too (an alignment that is set is mirrored).
    horizontalAlignment: Text.AlignLeft
    leftPadding: Theme.margin
    rightPadding: Theme.margin
    Layout.fillWidth: true
}
