import QtQuick
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Orvane.Ui

// The tab bar at the window's foot, drawn as Material's own. Material's file refers to the
// elevation effect even for a bar that never rises, as this one: that effect is a shader with
// a long table of shadows, and compiling it delayed the first screen.
T.TabBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    spacing: 1
    Material.accent: Theme.primary

    contentItem: ListView {
        model: control.contentModel
        currentIndex: control.currentIndex

        spacing: control.spacing
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.AutoFlickIfNeeded
        snapMode: ListView.SnapToItem

        highlightMoveDuration: 250
        highlightResizeDuration: 0
        highlightFollowsCurrentItem: true
        highlightRangeMode: ListView.ApplyRange
        preferredHighlightBegin: 48
        preferredHighlightEnd: width - 48

        // The line over the chosen tab, on the edge that faces the screen: the bar is always
        // at the window's foot. (The highlight names nothing outside itself: a bound component
        // is never ready as a highlight in this Qt.)
        highlight: Item {
            z: 2
            Rectangle {
                height: 2
                width: parent.width
                color: Theme.primary
            }
        }
    }

    background: Rectangle {
        color: Theme.page
    }
}
