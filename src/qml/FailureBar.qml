import QtQuick
import Orvane

// A call got no answer: what went wrong, in words, and a way to try again.
MessageBar {
    id: bar

    signal retry()

    messageObjectName: "failureLabel"
    messageColor: Theme.failureBarText
    actionText: qsTr("Retry")
    actionObjectName: "retryBtn"
    actionColor: Theme.failureBarAction
    onActionClicked: bar.retry()
}
