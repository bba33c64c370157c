import QtQuick
import QtQuick.Controls
import Orvane

ScreenPage {
    Label {
        anchors.centerIn: parent
        text: "Login"
        color: Theme.secondaryText
    }
}
