pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Orvane.Ui

// A menu as wide as its widest entry, up to the window's width. Material's menus are 200
// pixels wide, too narrow for some entries and for most with a large text size; an entry
// that is wider still wraps (see MenuEntry).
Menu {
    id: menu

    readonly property real widestEntry: {
        var widest = 0;
        for (var i = 0; i < count; ++i) {
            var entry = itemAt(i) as Item;
            if (entry !== null)
                widest = Math.max(widest, entry.implicitWidth);
        }
        return widest;
    }

    width: Math.min(Math.max(implicitWidth, widestEntry + leftPadding + rightPadding),
                    Overlay.overlay ? Overlay.overlay.width : implicitWidth)

    // Material's own, but for its shadow: Qt Quick's software renderer, which some phones
    // fall back to, draws no shader effect and would leave the menu with no background at
    // all. There a thin outline sets it off from the screen instead.
    background: Rectangle {
        readonly property bool shadowed: menu.Material.elevation > 0
            && GraphicsInfo.api !== GraphicsInfo.Software
        implicitWidth: 200
        implicitHeight: menu.Material.menuItemHeight
        radius: 3
        color: menu.Material.dialogColor
        border.width: shadowed ? 0 : 1
        border.color: Theme.divider
        layer.enabled: shadowed
        layer.effect: ElevationEffect {
            elevation: menu.Material.elevation
        }
    }
}
