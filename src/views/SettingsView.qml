import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvane

ScreenPage {
    id: page

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: 0

        SectionHeader { text: qsTr("Account") }
        Button {
            objectName: "loginBtn"
            // An empty label would leave a blank button on the first run; the hint is only drawn.
            // "&&" shows a user name's "&" as itself, not as a shortcut mark.
            text: page.screen.loginBtn.text !== "" ? page.screen.loginBtn.text.replace(/&/g, "&&")
                                                   : qsTr("Sign in")
            font.capitalization: Font.MixedCase
            highlighted: true
            Material.accent: Theme.primary
            enabled: page.screen.loginBtn.enabled
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            onClicked: page.screen.loginBtn_clickHandler()
        }
        SectionHeader { text: qsTr("Information") }
        ItemDelegate {
            objectName: "aboutBtn"
            text: page.screen.aboutBtn.text
            Layout.fillWidth: true
            onClicked: page.screen.aboutBtn_clickHandler()
        }
        Divider {}
        ItemDelegate {
            objectName: "helpBtn"
            text: page.screen.helpBtn.text
            Layout.fillWidth: true
            onClicked: page.screen.helpBtn_clickHandler()
        }
        Divider {}
    }
}
