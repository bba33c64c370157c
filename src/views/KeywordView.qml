import QtQuick
import QtQuick.Controls
import Orvane

ScreenPage {
    Label {
        anchors.centerIn: parent
        text: "KeywordView"
        color: Theme.secondaryText
    }
}
