pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Orvane

// The buttons of one area (navigation or action) of the title bar for the top screen.
Row {
    id: area

    property StackEntry entry
    property list<BarButtonEntry> buttons

    Repeater {
        model: area.buttons

        ToolButton {
            required property BarButtonEntry modelData
            objectName: modelData.name
            // A screen that holds the button's state as a control of the same name
            // (deleteBtn) can disable it.
            readonly property var control: modelData !== null && area.entry !== null
                && area.entry.screen !== null ? area.entry.screen[modelData.name] : undefined
            enabled: area.entry !== null && area.entry.screen !== null
                && (control === undefined || control.enabled !== false)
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
