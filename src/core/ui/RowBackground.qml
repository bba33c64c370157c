import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Templates as T

// The background of a list row: the style's own but for the ripple's clip radius, half a
// pixel, which rounds nothing that shows. Without one, the ripple's resting highlight is a
// circle round the whole row, clipped to it, and the software renderer keeps a picture of
// that circle for each row it has made: about half a megabyte a row.
Rectangle {
    id: background

    required property T.ItemDelegate row

    implicitHeight: row.Material.delegateHeight
    color: row.highlighted ? row.Material.listHighlightColor : "transparent"

    Ripple {
        width: parent.width
        height: parent.height
        clip: visible
        clipRadius: 0.5
        pressed: background.row.pressed
        anchor: background.row
        active: enabled
            && (background.row.down || background.row.visualFocus || background.row.hovered)
        color: background.row.Material.rippleColor
    }
}
