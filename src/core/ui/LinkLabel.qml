import QtQuick
import QtQuick.Controls
import Orvane.Ui

// A label that reacts to taps, drawn as a link.
Label {
    id: link

    signal tapped()

    color: Theme.link
    font.pixelSize: Theme.bodySize
    font.underline: true
    wrapMode: Text.WordWrap
    // Mirrored right to left, as the screen is; the room to tap beside the text stays at its
    // end, so that its start lines up with the texts above it.
    horizontalAlignment: Text.AlignLeft
    padding: 8
    leftPadding: LayoutMirroring.enabled ? 8 : 0
    rightPadding: LayoutMirroring.enabled ? 0 : 8

    TapHandler { onTapped: link.tapped() }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
