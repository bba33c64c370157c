pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Orvane

// The buttons of one area (navigation or action) of the title bar for the top screen.
Row {
    id: area

    property StackEntry entry
    // The action area (right) rather than the navigation area (left).
    property bool actions

    Repeater {
        model: area.entry ? (area.actions ? area.entry.actionArea : area.entry.navigationArea) : 0

        ToolButton {
            required property BarButtonEntry modelData
            objectName: modelData.name
            enabled: modelData.enabled
            icon.source: modelData.icon !== "" ? Density.icons[modelData.icon] : ""
            icon.color: "transparent"
            icon.width: Theme.iconSize
            icon.height: Theme.iconSize
            text: modelData.text
            display: modelData.icon !== "" ? AbstractButton.IconOnly : AbstractButton.TextOnly
            font.pixelSize: Theme.glyphSize
            Accessible.name: modelData.accessibleName
            onClicked: area.entry.screen.barButtonClicked(modelData.name)
        }
    }
}
