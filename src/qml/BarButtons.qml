import QtQuick
import Orvane
import QtQuick.Controls

// The buttons of one area (navigation or action) of the title bar for the top screen.
Row {
    id: area

    property var entry
    property bool actionArea

    Repeater {
        model: area.entry ? area.entry.buttons.filter(b => b.action === area.actionArea) : []

        ToolButton {
            required property var modelData
            objectName: modelData.name
            enabled: area.entry.screen !== null
            icon.source: modelData.icon ? density.getMultiDPIIcon(modelData.icon) : ""
            icon.color: "transparent"
            icon.width: 32
            icon.height: 32
            text: modelData.icon ? "" : "\u2190"
            font.pixelSize: 24
            Accessible.name: modelData.name === "backBtn" ? qsTr("Back") : modelData.name
            onClicked: area.entry.screen.barButtonClicked(modelData.name)
        }
    }
}
