pragma ComponentBehavior: Bound

import QtQuick
import QtQml.Models
import Orvane

// The orders the results can be shown in, the one chosen checked.
FittingMenu {
    id: menu

    required property KeywordView screen

    Instantiator {
        model: menu.screen.sortChoices
        delegate: MenuEntry {
            required property string modelData
            required property int index
            objectName: "sortChoice_" + index
            text: modelData
            checkable: true
            checked: index === menu.screen.sortIndex
            onTriggered: menu.screen.sortBtn_changeHandler(index)
        }
        onObjectAdded: (index, object) => menu.insertItem(index, object as MenuEntry)
        onObjectRemoved: (index, object) => menu.removeItem(object as MenuEntry)
    }
}
