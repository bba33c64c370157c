import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvane

ScreenPage {
    id: page

    Flickable {
        anchors.fill: parent
        contentHeight: form.implicitHeight + 2 * Theme.margin
        clip: true

        ColumnLayout {
            id: form
            x: Theme.margin
            y: 2 * Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: 8

            Label {
                text: qsTr("Sign in with your Orvane account")
                color: Theme.text
                font.pixelSize: 18
                Layout.bottomMargin: 8
            }
            TextField {
                objectName: "usernameInput"
                placeholderText: qsTr("User name")
                text: page.screen.usernameInput.text
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                Layout.fillWidth: true
                onTextEdited: page.screen.usernameInput.text = text
            }
            TextField {
                objectName: "passwordInput"
                placeholderText: qsTr("Password")
                text: page.screen.passwordInput.text
                echoMode: TextInput.Password
                inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                Layout.fillWidth: true
                onTextEdited: page.screen.passwordInput.text = text
                onAccepted: page.screen.loginBtn_clickHandler()
            }
            Label {
                objectName: "errLabel"
                text: page.screen.errLabel.text
                visible: text !== ""
                color: Theme.error
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.bodySize
                Layout.fillWidth: true
            }
            Button {
                objectName: "loginBtn"
                text: page.screen.loginBtn.text
                enabled: page.screen.loginBtn.enabled
                highlighted: true
                Material.accent: Theme.primary
                font.capitalization: Font.MixedCase
                Layout.fillWidth: true
                Layout.topMargin: 8
                onClicked: page.screen.loginBtn_clickHandler()

                BusyIndicator {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    height: parent.height * 0.8
                    width: height
                    running: !page.screen.loginBtn.enabled
                    visible: running
                }
            }
            Label {
                objectName: "credentialNotice"
                text: page.screen.credentialNotice.text
                visible: page.screen.credentialNotice.visible
                color: Theme.secondaryText
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.captionSize
                Layout.fillWidth: true
            }
            LinkLabel {
                objectName: "createNewAccountLabel"
                text: page.screen.createNewAccountLabel.text
                Layout.topMargin: 8
                onTapped: page.screen.createNewAccountLabel_clickHandler()
            }
        }
    }
}
