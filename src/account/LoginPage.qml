import QtQuick
import QtQuick.Controls
import Orvane.Ui
import Orvane.Account

ScreenPage {
    id: page

    required property Login screen

    Flickable {
        anchors.fill: parent
        contentHeight: form.height + 3 * Theme.margin
        clip: true

        Column {
            id: form
            x: Theme.margin
            y: 2 * Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.spacing

            Label {
                width: parent.width
                text: qsTr("Sign in with your Orvane account")
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.WordWrap
                color: Theme.text
                font.pixelSize: Theme.headlineSize
            }
            FormField {
                objectName: "usernameInput"
                label: qsTr("User name")
                text: page.screen.usernameInput.text
                // Flags of distinct bits added up: the QML compiler of Qt 6.4 has no "|" and would
                // leave the binding to the interpreter.
                inputMethodHints: Qt.ImhNoAutoUppercase + Qt.ImhNoPredictiveText
                width: parent.width
                onTextEdited: page.screen.usernameInput.text = text
            }
            FormField {
                objectName: "passwordInput"
                label: qsTr("Password")
                text: page.screen.passwordInput.text
                echoMode: TextInput.Password
                inputMethodHints: Qt.ImhSensitiveData + Qt.ImhNoPredictiveText
                width: parent.width
                onTextEdited: page.screen.passwordInput.text = text
                onAccepted: page.screen.loginBtn_clickHandler()
            }
            Label {
                objectName: "errLabel"
                text: page.screen.errLabel.text
                visible: page.screen.errLabel.visible
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                color: Theme.error
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.bodySize
                width: parent.width
            }
            ActionButton {
                objectName: "loginBtn"
                text: page.screen.loginBtn.text
                enabled: page.screen.loginBtn.enabled
                width: parent.width
                busy: page.screen.loginBusyIndicator.visible
                busyObjectName: "loginBusyIndicator"
                busyName: qsTr("Signing in")
                onClicked: page.screen.loginBtn_clickHandler()
            }
            Label {
                objectName: "credentialNotice"
                text: page.screen.credentialNotice.text
                visible: page.screen.credentialNotice.visible
                horizontalAlignment: Text.AlignLeft
                color: Theme.secondaryText
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.captionSize
                width: parent.width
            }
            LinkLabel {
                objectName: "createNewAccountLabel"
                // At the start of the line, on the right when mirrored.
                anchors.left: parent.left
                width: Math.min(implicitWidth, parent.width)
                text: page.screen.createNewAccountLabel.text
                onTapped: page.screen.createNewAccountLabel_clickHandler()
            }
        }
    }
}
