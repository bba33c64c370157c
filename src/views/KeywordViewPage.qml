import QtQuick
import QtQuick.Controls
import Orvane

ScreenPage {
    id: page

    required property KeywordView screen
    Label {
        anchors.centerIn: parent
        text: "KeywordView"
        color: Theme.secondaryText
    }
}
