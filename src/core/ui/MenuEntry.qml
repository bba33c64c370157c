import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// An entry of a menu, drawn as Material draws it but for a text that wraps rather than being
// cut where the menu is narrower than the text, as it is with a large text size.
MenuItem {
    id: entry

    contentItem: Label {
        // Beside the check mark of an entry that can be checked.
        readonly property real indicatorPadding: entry.checkable && entry.indicator
            ? entry.indicator.width + entry.spacing : 0
        leftPadding: entry.mirrored ? 0 : indicatorPadding
        rightPadding: entry.mirrored ? indicatorPadding : 0
        // The entry says which way it is laid out.
        LayoutMirroring.enabled: false
        horizontalAlignment: entry.mirrored ? Text.AlignRight : Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        text: entry.text
        font: entry.font
        color: entry.enabled ? entry.Material.foreground : entry.Material.hintTextColor
        wrapMode: Text.Wrap
    }
}
