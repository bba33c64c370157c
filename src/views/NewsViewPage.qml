import QtQuick
import QtQuick.Controls
import Orvane

ScreenPage {
    id: page

    required property NewsView screen
    Label {
        anchors.centerIn: parent
        text: "NewsView"
        color: Theme.secondaryText
    }
}
