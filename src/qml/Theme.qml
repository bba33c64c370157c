pragma Singleton
import QtQuick

// Colours and sizes shared by every screen.
QtObject {
    readonly property color primary: "#3949AB"
    readonly property color accent: "#FF8F00"
    readonly property color text: "#212121"
    readonly property color secondaryText: "#757575"
    readonly property color error: "#C62828"
    readonly property color divider: "#E0E0E0"
    readonly property color link: "#3949AB"
    readonly property color textOnPrimary: "white"
    readonly property color page: "white"
    readonly property color failureBar: "#323232"
    readonly property int titleSize: 19
    readonly property int headlineSize: 18
    readonly property int bodySize: 15
    readonly property int rowTextSize: 16
    readonly property int captionSize: 13
    readonly property int tabLabelSize: 12
    readonly property int glyphSize: 24
    readonly property int margin: 16
    readonly property int spacing: 12
    readonly property int iconSize: 32
    readonly property int rowHeight: 56
    readonly property int rowVerticalPadding: 12
    readonly property int lineSpacing: 4
    readonly property int barHeight: 56
    readonly property int choiceHeight: 64
    readonly property real disabledOpacity: 0.55
    // The list picker: the veil over the screen beneath it, the panel's distance from the
    // screen's edges and its rows.
    readonly property color veil: "black"
    readonly property real veilOpacity: 0.3
    readonly property int popUpMargin: 24
    readonly property int pickerRowHeight: 48

    // A row of a research's results: icon, keyword over its message line, rating image.
    readonly property int resultRowHeight: 64
    readonly property int ratingImageWidth: 48
    readonly property int ratingImageHeight: 24
    // The text style "ResultListMessage": the message line under a result's keyword.
    readonly property font resultListMessage: Qt.font({ pixelSize: 13, weight: Font.Normal })
    readonly property color resultListMessageColor: "#616161"
}
