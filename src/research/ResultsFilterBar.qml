import QtQuick
import QtQuick.Controls
import Orvane.Ui
import Orvane.Research

// The filter field of the results screen: what is typed narrows the rows as it is typed. The
// page makes it only while the search is open.
Item {
    id: bar

    required property KeywordView screen

    implicitHeight: Math.max(Theme.barHeight, filter.implicitHeight)

    TextEntry {
        id: filter
        objectName: "filterInput"
        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        anchors.right: closeFilter.left
        anchors.verticalCenter: parent.verticalCenter
        hint: qsTr("Keywords that contain")
        text: bar.screen.filterInput.text
        inputMethodHints: Qt.ImhNoPredictiveText + Qt.ImhNoAutoUppercase
        Accessible.name: qsTr("Find keywords")
        onTextEdited: bar.screen.filterInput.text = text
        // Made when the search opens: ready for typing at once.
        Component.onCompleted: forceActiveFocus()
    }
    ToolButton {
        id: closeFilter
        readonly property string iconName: "close"
        objectName: "closeFilterBtn"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        icon.source: Density.icons[closeFilter.iconName]
        icon.color: Theme.secondaryText
        icon.width: Theme.iconSize
        icon.height: Theme.iconSize
        display: AbstractButton.IconOnly
        Accessible.name: bar.screen.closeFilterBtn.text
        onClicked: bar.screen.closeFilterBtn_clickHandler()
    }
}
