import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl

// A single-line text field with a hint inside it while it is empty. The style's own hint
// (placeholderText) ends in an ellipsis where it is too long for one line, as it is with a
// large text size; this one wraps, and the field grows to hold it.
TextField {
    id: field

    // What to type: an example, or what the typed text does.
    property string hint

    implicitHeight: Math.max(contentHeight, hintText.implicitHeight) + topPadding + bottomPadding
    Accessible.description: hint

    // Where the style draws its hint, and as it draws it.
    PlaceholderText {
        id: hintText
        x: field.leftPadding
        y: field.topPadding
        width: field.width - (field.leftPadding + field.rightPadding)
        height: field.height - (field.topPadding + field.bottomPadding)
        text: field.hint
        // Where the field's own text would stand: the field's alignment, mirrored with it. The
        // hint takes the alignment as set and is mirrored as the field is, for the field does
        // not say that its drawn alignment changed when its mirroring arrives while it is made.
        horizontalAlignment: field.horizontalAlignment
        font: field.font
        color: field.placeholderTextColor
        verticalAlignment: field.verticalAlignment
        wrapMode: Text.WordWrap
        renderType: field.renderType
        visible: field.length === 0 && field.preeditText === ""
                 && (!field.activeFocus || field.horizontalAlignment !== Qt.AlignHCenter)
    }
}
