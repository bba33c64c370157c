pragma Singleton
import QtQuick
import Orvane.Ui

// Colours and sizes shared by every screen. The colours are those of one set, `colours`;
// screens read them through the names below and never ask which set is in use.
QtObject {
    // The set for the device's look: light or dark, as chosen in Settings or by the system.
    readonly property ThemeColours colours: ColourScheme.dark ? dark : light

    readonly property ThemeColours light: ThemeColours {
        dark: false
        primary: "#3949AB"
        textOnPrimary: "white"
        accent: "#E65100"
        page: "white"
        text: "#212121"
        secondaryText: "#757575"
        placeholderText: "#757575"
        outline: "#808080"
        link: "#3949AB"
        error: "#C62828"
        divider: "#E0E0E0"
        disabledText: "#61000000"
        disabledOutline: "#42000000"
        disabledButton: "#1F000000"
        disabledOnPrimary: "#61FFFFFF"
        failureBar: "#323232"
        failureBarText: "white"
        failureBarAction: "#FF8F00"
        veil: "black"
        resultListMessage: "#616161"
        chartLowNiche: "#5C6BC0"
        chartHighNiche: "#E65100"
    }

    // The dark set: Material's dark background, light texts, the pale primary of Material's
    // dark palette with dark text on it. The failure bar is light, as Material's are on a
    // dark screen, so that it still stands out.
    readonly property ThemeColours dark: ThemeColours {
        dark: true
        primary: "#9FA8DA"
        textOnPrimary: "#212121"
        accent: "#FFB74D"
        page: "#303030"
        text: "#E0E0E0"
        secondaryText: "#AAAAAA"
        placeholderText: "#AAAAAA"
        outline: "#8C8C8C"
        link: "#9FA8DA"
        error: "#EF9A9A"
        divider: "#1FFFFFFF"
        disabledText: "#61FFFFFF"
        disabledOutline: "#42FFFFFF"
        disabledButton: "#1FFFFFFF"
        disabledOnPrimary: "#61000000"
        failureBar: "#E0E0E0"
        failureBarText: "#212121"
        failureBarAction: "#3949AB"
        veil: "black"
        resultListMessage: "#BDBDBD"
        chartLowNiche: "#9FA8DA"
        chartHighNiche: "#FFB74D"
    }

    readonly property color primary: colours.primary
    readonly property color textOnPrimary: colours.textOnPrimary
    readonly property color accent: colours.accent
    readonly property color page: colours.page
    readonly property color text: colours.text
    readonly property color secondaryText: colours.secondaryText
    readonly property color placeholderText: colours.placeholderText
    readonly property color outline: colours.outline
    readonly property color link: colours.link
    readonly property color error: colours.error
    readonly property color divider: colours.divider
    readonly property color disabledText: colours.disabledText
    readonly property color disabledOutline: colours.disabledOutline
    readonly property color disabledButton: colours.disabledButton
    readonly property color disabledOnPrimary: colours.disabledOnPrimary
    readonly property color failureBar: colours.failureBar
    readonly property color failureBarText: colours.failureBarText
    readonly property color failureBarAction: colours.failureBarAction

    // Texts, and the rows and bars that hold them, grow with the platform's text size, and so
    // do the icons of list rows and the rating images beside their texts; margins and the
    // other icons and pictures keep their size.
    readonly property real textScale: TextScale.factor
    function scaled(size: int): int {
        return Math.round(size * textScale)
    }
    // As many lines as hold the text of `lines` lines at the normal text size: a text cut after
    // a number of lines shows as much of itself at every text size.
    function linesFor(lines: int): int {
        return Math.ceil(lines * textScale)
    }

    // What Material's own controls draw their texts with.
    readonly property int controlTextSize: scaled(14)
    // The heading of a page of text (Help), the product's name (About, the splash).
    readonly property int pageHeadingSize: scaled(20)
    readonly property int productNameSize: scaled(26)
    readonly property int splashNameSize: scaled(36)
    readonly property int titleSize: scaled(19)
    readonly property int headlineSize: scaled(18)
    readonly property int bodySize: scaled(15)
    readonly property int rowTextSize: scaled(16)
    readonly property int captionSize: scaled(13)
    readonly property int tabLabelSize: scaled(12)
    // A word too long for its tab is drawn smaller: down to three quarters of its size, and
    // with a large text size down to its normal size, where every label fits.
    readonly property int tabLabelMinimumSize: Math.min(tabLabelSize * 3 / 4, 12)
    readonly property int glyphSize: scaled(24)
    readonly property int margin: 16
    readonly property int spacing: 12
    readonly property int iconSize: 32
    // The icon of a row of the keyword list or of a research's results.
    readonly property int rowIconSize: scaled(32)
    readonly property int rowHeight: scaled(56)
    readonly property int rowVerticalPadding: 12
    readonly property int lineSpacing: 4
    readonly property int barHeight: scaled(56)
    readonly property int choiceHeight: scaled(64)
    readonly property real disabledOpacity: 0.55
    // The list picker: the veil over the screen beneath it, the panel's distance from the
    // screen's edges and its rows.
    readonly property color veil: colours.veil
    readonly property real veilOpacity: 0.3
    readonly property int popUpMargin: 24
    readonly property int pickerRowHeight: scaled(48)

    // A row of a research's results: icon, keyword over its message line, rating image.
    readonly property int resultRowHeight: scaled(64)
    readonly property int ratingImageWidth: scaled(48)
    readonly property int ratingImageHeight: scaled(24)
    // The text style "ResultListMessage": the message line under a result's keyword.
    readonly property font resultListMessage: Qt.font({ pixelSize: scaled(13), weight: Font.Normal })
    readonly property color resultListMessageColor: colours.resultListMessage
    readonly property color chartLowNiche: colours.chartLowNiche
    readonly property color chartHighNiche: colours.chartHighNiche
}
