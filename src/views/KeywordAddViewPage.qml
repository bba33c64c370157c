import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane

ScreenPage {
    id: page

    required property KeywordAddView screen

    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: failureBar.visible ? failureBar.height : 0
        contentHeight: form.height + 3 * Theme.margin
        clip: true

        Column {
            id: form
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.spacing

            Label {
                width: parent.width
                text: qsTr("Find the keywords around a seed phrase, or those a web site is found for.")
                wrapMode: Text.WordWrap
                color: Theme.secondaryText
                font.pixelSize: Theme.bodySize
            }
            TextField {
                objectName: "phraseInput"
                width: parent.width
                placeholderText: qsTr("Seed phrase, e.g. garden furniture")
                text: page.screen.phraseInput.text
                enabled: page.screen.phraseInput.enabled
                inputMethodHints: Qt.ImhNoPredictiveText
                Accessible.name: qsTr("Seed phrase")
                onTextEdited: page.screen.phraseInput.text = text
                onAccepted: page.screen.startSearchBtn_clickHandler()
            }
            Label {
                width: parent.width
                text: qsTr("or")
                horizontalAlignment: Text.AlignHCenter
                color: Theme.secondaryText
                font.pixelSize: Theme.captionSize
            }
            TextField {
                objectName: "websiteInput"
                width: parent.width
                placeholderText: qsTr("Web site, e.g. www.example.com")
                text: page.screen.websiteInput.text
                enabled: page.screen.websiteInput.enabled
                // Flags of distinct bits added up: the QML compiler of Qt 6.4 has no "|" and would
                // leave the binding to the interpreter.
                inputMethodHints: Qt.ImhUrlCharactersOnly + Qt.ImhNoAutoUppercase
                                  + Qt.ImhNoPredictiveText
                Accessible.name: qsTr("Web site")
                onTextEdited: page.screen.websiteInput.text = text
                onAccepted: page.screen.startSearchBtn_clickHandler()
            }
            ChoiceButton {
                objectName: "languageInput"
                width: parent.width
                caption: qsTr("Language")
                choiceName: page.screen.languageInput.text
                enabled: page.screen.languageInput.enabled
                onClicked: page.screen.languageInput_clickHandler()
            }
            ChoiceButton {
                objectName: "countryInput"
                width: parent.width
                caption: qsTr("Country")
                choiceName: page.screen.countryInput.text
                enabled: page.screen.countryInput.enabled
                onClicked: page.screen.countryInput_clickHandler()
            }
            Label {
                objectName: "errorLabel"
                width: parent.width
                text: page.screen.errorLabel.text
                visible: page.screen.errorLabel.visible
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: Theme.error
                font.pixelSize: Theme.bodySize
            }
            Button {
                objectName: "startSearchBtn"
                width: parent.width
                text: page.screen.startSearchBtn.text
                enabled: page.screen.startSearchBtn.enabled
                highlighted: true
                Material.accent: Theme.primary
                font.capitalization: Font.MixedCase
                Accessible.name: text
                onClicked: page.screen.startSearchBtn_clickHandler()
            }
        }
    }

    FailureBar {
        id: failureBar
        objectName: "failureBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        text: page.screen.failureLabel.text
        visible: page.screen.failureLabel.visible
        onRetry: page.screen.retryBtn_clickHandler()
    }
}
