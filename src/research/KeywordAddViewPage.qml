import QtQuick
import QtQuick.Controls
import Orvane.Ui
import Orvane.Research

ScreenPage {
    id: page

    required property KeywordAddView screen

    Flickable {
        anchors.fill: parent
        contentHeight: form.height + 2 * Theme.margin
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
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.WordWrap
                color: Theme.secondaryText
                font.pixelSize: Theme.bodySize
            }
            FormField {
                objectName: "phraseInput"
                width: parent.width
                label: qsTr("Seed phrase")
                hint: qsTr("e.g. garden furniture")
                message: page.screen.refusedInput === page.screen.phraseInput
                         && page.screen.errorLabel.visible ? page.screen.errorLabel.text : ""
                messageObjectName: "errorLabel"
                text: page.screen.phraseInput.text
                enabled: page.screen.phraseInput.enabled
                inputMethodHints: Qt.ImhNoPredictiveText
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
            FormField {
                objectName: "websiteInput"
                width: parent.width
                label: qsTr("Web site")
                hint: qsTr("e.g. www.example.com")
                message: page.screen.refusedInput === page.screen.websiteInput
                         && page.screen.errorLabel.visible ? page.screen.errorLabel.text : ""
                messageObjectName: "errorLabel"
                text: page.screen.websiteInput.text
                enabled: page.screen.websiteInput.enabled
                // Flags of distinct bits added up: the QML compiler of Qt 6.4 has no "|" and would
                // leave the binding to the interpreter.
                inputMethodHints: Qt.ImhUrlCharactersOnly + Qt.ImhNoAutoUppercase
                                  + Qt.ImhNoPredictiveText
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
        }
    }

    // Below the form, where no message of the form can move it.
    footer: Column {
        topPadding: Theme.spacing / 2
        bottomPadding: failureBar.visible ? 0 : Theme.margin
        spacing: Theme.spacing / 2

        ActionButton {
            objectName: "startSearchBtn"
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            text: page.screen.startSearchBtn.text
            enabled: page.screen.startSearchBtn.enabled
            busy: page.screen.startSearchBtn.busy
            busyObjectName: "startBusyIndicator"
            busyName: qsTr("Starting the research")
            onClicked: page.screen.startSearchBtn_clickHandler()
        }
        FailureBar {
            id: failureBar
            objectName: "failureBar"
            width: parent.width
            text: page.screen.failureLabel.text
            visible: page.screen.failureLabel.visible
            onRetry: page.screen.retryBtn_clickHandler()
        }
    }
}
