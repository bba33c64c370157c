import QtQuick

// One set of the app's colours (Theme holds a light and a dark one). Every
// colour is required, so a set that leaves one out does not load.
//
// Pairs that must stay readable: texts and placeholders at least 4.5:1 against what they stand
// on, icons and the outlines of controls at least 3:1. Disabled colours are fainter on purpose.
QtObject {
    // Whether the set is for a dark screen; the controls' own style follows it.
    required property bool dark

    // The title bar, highlighted buttons, headings, the selected tab.
    required property color primary
    // Texts and icons on primary.
    required property color textOnPrimary
    // The line under the field that has the focus, its cursor, busy indicators.
    required property color accent
    // The background of every screen and of the tab bar.
    required property color page
    required property color text
    // Captions, hints, unselected tabs.
    required property color secondaryText
    // What an empty field shows in place of its text.
    required property color placeholderText
    // The line under a field without the focus and under a choice.
    required property color outline
    required property color link
    required property color error
    // A hairline between rows; it only groups, it marks no control.
    required property color divider

    // Disabled controls: their texts and lines, the body of a raised button, a title bar icon.
    required property color disabledText
    required property color disabledOutline
    required property color disabledButton
    required property color disabledOnPrimary

    // The bar that says a call got no answer, its text and its Retry action.
    required property color failureBar
    required property color failureBarText
    required property color failureBarAction

    // The veil over the screen beneath a pop-up.
    required property color veil
    // The text style "ResultListMessage": the message line under a result's keyword.
    required property color resultListMessage
}
