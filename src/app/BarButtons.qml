pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import Orvane.Ui

// The buttons of one area (navigation or action) of the title bar for the top screen. A
// disabled button fades; a busy one shows a busy indicator in place of its icon or text.
Row {
    id: area

    property StackEntry entry
    // The action area (right) rather than the navigation area (left).
    property bool actions
    // The area's icons point a way (back): under a right-to-left language they are drawn
    // mirrored, as the whole screen is.
    property bool directional: false

    Repeater {
        model: area.entry ? (area.actions ? area.entry.actionArea : area.entry.navigationArea) : 0

        ToolButton {
            id: button
            required property BarButtonEntry modelData
            objectName: modelData.name
            enabled: modelData.enabled
            icon.source: modelData.icon !== "" ? Density.icons[modelData.icon] : ""
            // Bar icons are one-colour glyphs, tinted like the title; faint while disabled.
            icon.color: enabled ? Theme.textOnPrimary : Theme.disabledOnPrimary
            icon.width: Theme.iconSize
            icon.height: Theme.iconSize
            text: modelData.text
            display: modelData.icon !== "" ? AbstractButton.IconOnly : AbstractButton.TextOnly
            font.pixelSize: Theme.glyphSize
            Accessible.name: modelData.accessibleName
            Accessible.description: modelData.busy ? qsTr("Working") : ""
            onClicked: area.entry.screen.barButtonClicked(modelData.name)

            contentItem: IconLabel {
                display: button.display
                icon: button.icon
                text: button.text
                font: button.font
                color: button.enabled ? Theme.textOnPrimary : Theme.disabledOnPrimary
                opacity: button.modelData.busy ? 0 : 1
                transform: Scale {
                    origin.x: button.contentItem.width / 2
                    xScale: area.directional && area.LayoutMirroring.enabled ? -1 : 1
                }
            }

            BusyIndicator {
                objectName: button.modelData.name + "BusyIndicator"
                anchors.centerIn: parent
                width: Theme.iconSize + 4
                height: width
                padding: 2
                running: button.modelData.busy
                visible: running
                Material.accent: Theme.textOnPrimary
                Accessible.name: button.modelData.accessibleName
            }
        }
    }
}
