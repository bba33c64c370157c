import QtQuick
import QtQuick.Controls
import Orvane.Ui
import Orvane.Account

ScreenPage {
    id: page

    required property UpgradeView screen

    Flickable {
        anchors.fill: parent
        contentHeight: content.height + 3 * Theme.margin
        clip: true

        // One item below the other.
        Column {
            id: content
            x: Theme.margin
            y: 2 * Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.spacing

            Label {
                width: parent.width
                text: qsTr("Time to upgrade")
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.WordWrap
                color: Theme.text
                font.pixelSize: Theme.headlineSize
                font.weight: Font.Medium
            }
            Label {
                objectName: "bodyLabel"
                width: parent.width
                text: page.screen.bodyLabel.text
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.WordWrap
                color: Theme.text
                font.pixelSize: Theme.bodySize
                lineHeight: 1.2
            }
            FilledButton {
                objectName: "upgradeBtn"
                width: parent.width
                text: page.screen.upgradeBtn.text
                onClicked: page.screen.upgradeBtn_clickHandler()
            }
        }
    }
}
