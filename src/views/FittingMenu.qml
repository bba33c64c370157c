import QtQuick
import QtQuick.Controls

// A menu as wide as its widest entry, up to the window's width. Material's menus are 200
// pixels wide, too narrow for some entries and for most with a large text size; an entry
// that is wider still wraps (see MenuEntry).
Menu {
    readonly property real widestEntry: {
        var widest = 0;
        for (var i = 0; i < count; ++i) {
            var entry = itemAt(i);
            if (entry)
                widest = Math.max(widest, entry.implicitWidth);
        }
        return widest;
    }

    width: Math.min(Math.max(implicitWidth, widestEntry + leftPadding + rightPadding),
                    Overlay.overlay ? Overlay.overlay.width : implicitWidth)
}
