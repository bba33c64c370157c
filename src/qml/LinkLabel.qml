import QtQuick
import Orvane
import QtQuick.Controls

// A label that reacts to taps, drawn as a link.
Label {
    id: link

    signal tapped()

    color: Theme.link
    font.pixelSize: Theme.bodySize
    font.underline: true
    wrapMode: Text.WordWrap
    padding: 8
    leftPadding: 0

    TapHandler { onTapped: link.tapped() }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
