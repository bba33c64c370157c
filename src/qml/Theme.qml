pragma Singleton
import QtQuick

// Colours and text sizes shared by every screen.
QtObject {
    readonly property color primary: "#3949AB"
    readonly property color accent: "#FF8F00"
    readonly property color text: "#212121"
    readonly property color secondaryText: "#757575"
    readonly property color error: "#C62828"
    readonly property color divider: "#E0E0E0"
    readonly property color link: "#3949AB"
    readonly property int bodySize: 15
    readonly property int captionSize: 13
    readonly property int margin: 16
}
