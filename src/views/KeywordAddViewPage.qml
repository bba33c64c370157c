import QtQuick
import QtQuick.Controls
import Orvane

ScreenPage {
    id: page

    required property KeywordAddView screen
    Label {
        anchors.centerIn: parent
        text: "KeywordAddView"
        color: Theme.secondaryText
    }
}
