import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

ScreenPage {
    id: page

    required property Help screen

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 2 * Theme.margin
        clip: true

        ColumnLayout {
            id: column
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: 12

            Label {
                text: qsTr("Getting started")
                font.pixelSize: 20
                color: Theme.primary
            }
            Label {
                text: qsTr("Sign in with the user name and password of your Orvane account on the "
                           + "Settings tab. Your researches then appear on the Keywords tab, in "
                           + "their groups: tap a group to open it and \"..\" to go back up. A "
                           + "turning icon marks a research that is still running; the list "
                           + "updates by itself until it is done. Tap a finished research to see "
                           + "its keywords with monthly searches, cost per click and the niche "
                           + "and competition ratings. The + button starts a new research from a "
                           + "phrase or a web site.")
                wrapMode: Text.WordWrap
                color: Theme.text
                font.pixelSize: Theme.bodySize
                lineHeight: 1.2
                Layout.fillWidth: true
            }
            Label {
                text: qsTr("No account yet?")
                color: Theme.secondaryText
                font.pixelSize: Theme.bodySize
            }
            LinkLabel {
                objectName: "signupLinkLabel"
                text: page.screen.signupLinkLabel.text
                onTapped: page.screen.signupLinkLabel_clickHandler()
            }
            LinkLabel {
                objectName: "appLinkLabel"
                text: page.screen.appLinkLabel.text
                onTapped: page.screen.appLinkLabel_clickHandler()
            }
        }
    }
}
