pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material.impl
import QtQml.Models
import Orvane.Ui
import Orvane.Research

// The orders the results can be shown in: one of them, so drawn as radio marks in one
// exclusive group, the order chosen marked.
FittingMenu {
    id: menu

    required property KeywordView screen

    // One mark at a time, also after the user's own taps have set the entries' marks.
    ButtonGroup {
        id: choices
        exclusive: true
    }

    Instantiator {
        model: menu.screen.sortChoices
        delegate: MenuEntry {
            id: choice
            required property string modelData
            required property int index
            objectName: "sortChoice_" + index
            text: modelData
            checkable: true
            // Not a plain binding: a tap sets the mark itself, which would end it.
            Binding on checked {
                value: choice.index === menu.screen.sortIndex
            }
            ButtonGroup.group: choices
            Accessible.role: Accessible.RadioButton
            onTriggered: menu.screen.sortBtn_changeHandler(index)

            indicator: RadioIndicator {
                objectName: "sortChoiceMark_" + choice.index
                x: choice.mirrored ? choice.width - width - choice.rightPadding : choice.leftPadding
                y: choice.topPadding + (choice.availableHeight - height) / 2
                control: choice
            }
        }
        onObjectAdded: (index, object) => menu.insertItem(index, object as MenuEntry)
        onObjectRemoved: (index, object) => menu.removeItem(object as MenuEntry)
    }
}
