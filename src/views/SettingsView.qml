import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

ScreenPage {
    id: page

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: 8

        Label {
            text: qsTr("Account")
            color: Theme.secondaryText
            font.pixelSize: Theme.captionSize
        }
        Button {
            objectName: "loginBtn"
            // An empty label would leave a blank button on the first run; the hint is only drawn.
            text: page.screen.loginBtn.text !== "" ? page.screen.loginBtn.text : qsTr("Sign in")
            enabled: page.screen.loginBtn.enabled
            Layout.fillWidth: true
            onClicked: page.screen.loginBtn_clickHandler()
        }
        Button {
            objectName: "aboutBtn"
            text: page.screen.aboutBtn.text
            flat: true
            Layout.fillWidth: true
            onClicked: page.screen.aboutBtn_clickHandler()
        }
        Button {
            objectName: "helpBtn"
            text: page.screen.helpBtn.text
            flat: true
            Layout.fillWidth: true
            onClicked: page.screen.helpBtn_clickHandler()
        }
        Item { Layout.fillHeight: true }
    }
}
