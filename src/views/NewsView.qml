import QtQuick
import QtQuick.Controls
import Orvane

ScreenPage {
    Label {
        anchors.centerIn: parent
        text: "NewsView"
        color: Theme.secondaryText
    }
}
