pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.impl
import QtQuick.Templates as T
import Orvane

// What the splash covers at start: a title bar for the top screen of the shown tab, one page
// stack per tab and the tab bar. It shows what the navigator holds and decides nothing itself.
// It is made into the shell's window once the controls have compiled.
Page {
    id: body

    required property Main app
    readonly property Navigator navigator: app.navigator

    // The size straight from the window rather than by anchors, which apply only once all is
    // made: the bars lay out their titles at their real width from the start.
    width: parent.width
    height: parent.height
    // The window draws the page colour.
    background: null

    // The templates' bar with a background of its own: Material's bar rises by an elevation
    // effect, a shader with a long table of shadows whose compiling delayed the first screen.
    // The shadow under the bar is drawn as a plain gradient, the same in every renderer.
    header: T.ToolBar {
        id: titleBar
        objectName: "titleBar"
        readonly property StackEntry entry: body.navigator.currentEntry
        Material.foreground: Theme.textOnPrimary
        // Over the screen below, which its shadow falls on.
        z: 1
        // Grows when a long title or a large text size needs more lines for the title.
        implicitHeight: Math.max(Theme.barHeight, screenTitle.height + 2 * Theme.lineSpacing)

        background: Rectangle {
            color: Theme.primary

            // Material's shadow of a bar at its resting height, on a light page: a quarter
            // dark at the bar's edge and gone some seven pixels below.
            Rectangle {
                y: parent.height
                width: parent.width
                height: 7
                opacity: 0.28
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.veil }
                    GradientStop { position: 1; color: "transparent" }
                }
            }
        }

        // Plain anchors rather than layouts: the layouts module costs start-up time.
        BarButtons {
            id: navigationArea
            directional: true
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            entry: titleBar.entry
        }
        Label {
            id: screenTitle
            objectName: "screenTitle"
            // Centred on the bar while it fits there; a longer title takes the room between
            // the two button areas (which change sides under a right-to-left language).
            readonly property bool mirrored: LayoutMirroring.enabled
            readonly property real leftEdge: Math.max(
                mirrored ? actionArea.width : navigationArea.width, Theme.margin)
            readonly property real rightEdge: parent.width - Math.max(
                mirrored ? navigationArea.width : actionArea.width, Theme.margin)
            // The width of the title on one line at its full size, not the label's implicit
            // width: once the text is fitted, that follows the size the fitting chose, which
            // follows the width again, and a title that can only be broken at odd places (an
            // address, a formula) never settles.
            readonly property real oneLineWidth: Math.ceil(titleLine.advanceWidth(text))
            width: Math.min(oneLineWidth, rightEdge - leftEdge)
            x: Math.max(leftEdge, Math.min((parent.width - width) / 2, rightEdge - width))
            anchors.verticalCenter: parent.verticalCenter
            text: titleBar.entry ? titleBar.entry.title : ""
            textFormat: Text.PlainText
            // A long title (a research's keyword) wraps onto up to three lines; one longer
            // still is drawn smaller to fit there, down to three quarters of its size, and
            // only past that cut.
            wrapMode: Text.Wrap
            height: Math.min(implicitHeight, 3 * titleLine.height + 1)
            // Fitting lays the text out at size after size: only for a title that may need
            // it, one longer than two lines of the room, or any with a large text size.
            fontSizeMode: Theme.textScale > 1 || oneLineWidth > 2 * (rightEdge - leftEdge)
                ? Text.VerticalFit : Text.FixedSize
            minimumPixelSize: Theme.titleSize * 3 / 4
            elide: Label.ElideRight
            font.pixelSize: Theme.titleSize
            font.weight: Font.Medium
            color: Theme.textOnPrimary
            horizontalAlignment: Qt.AlignHCenter
            Accessible.role: Accessible.Heading

            FontMetrics {
                id: titleLine
                font: screenTitle.font
            }
        }
        BarButtons {
            id: actionArea
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            entry: titleBar.entry
            actions: true
        }
    }

    Item {
        anchors.fill: parent

        Repeater {
            model: body.navigator.tabCount

            Item {
                id: tabPages
                required property int index
                anchors.fill: parent
                visible: body.navigator.currentTab === index

                Repeater {
                    model: body.navigator.stackModel(tabPages.index)

                    ScreenLoader {
                        anchors.fill: parent
                    }
                }
            }
        }

        NoticeBar {
            id: noticeBar
            objectName: "noticeBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 8
            text: body.navigator.notice
            actionText: body.navigator.noticeAction
            onDismissed: body.navigator.dismissNotice()
            onActionClicked: body.navigator.noticeAction_clickHandler()

            Connections {
                target: body.navigator
                function onNoticeShown() { noticeBar.flash(); }
            }
        }
    }

    footer: TabStrip {
        objectName: "tabBar"
        visible: body.navigator.tabBarVisible
        currentIndex: body.navigator.currentTab

        Repeater {
            model: body.navigator.tabs

            TabButton {
                id: tab
                required property TabEntry modelData
                required property int index
                objectName: "tab_" + modelData.name
                text: modelData.label
                display: AbstractButton.TextUnderIcon
                icon.source: Density.icons[modelData.icon]
                icon.width: Theme.iconSize
                icon.height: Theme.iconSize
                icon.color: checked ? Theme.primary : Theme.secondaryText
                font.capitalization: Font.MixedCase
                font.pixelSize: Theme.tabLabelSize
                Accessible.name: modelData.label
                onClicked: body.navigator.currentTab = index

                // With a large text size the label wraps between words, and a word longer than
                // the tab is drawn a little smaller rather than cut. At the normal size every
                // label fits, and the fitting, which lays the text out at size after size, is
                // left out: it costs start-up time.
                contentItem: Column {
                    spacing: 2
                    IconLabel {
                        anchors.horizontalCenter: parent.horizontalCenter
                        display: AbstractButton.IconOnly
                        icon: tab.icon
                    }
                    Label {
                        width: parent.width
                        text: tab.text
                        font: tab.font
                        color: tab.icon.color
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        fontSizeMode: Theme.textScale > 1 ? Text.HorizontalFit : Text.FixedSize
                        minimumPixelSize: Theme.tabLabelMinimumSize
                    }
                }
            }
        }
    }

    PopUpLayer {
        navigator: body.navigator
    }

    // The device's back control: Back on a phone, Escape or Alt+Left on a desktop.
    Shortcut {
        sequences: ["Escape", "Alt+Left", "Back"]
        onActivated: body.navigator.deviceBack()
    }
}
