import QtQuick
import Orvane

// Where the results were saved, or why not, until closed. The page makes it only while shown.
// On the bar colour of the failure bar, in its text and action colours, which read well in
// both themes.
MessageBar {
    id: bar

    required property KeywordView screen

    text: bar.screen.exportNotice.text
    messageObjectName: "exportNotice"
    messageColor: Theme.failureBarText
    // A path has no spaces to wrap at.
    messageWrapMode: Text.WrapAtWordBoundaryOrAnywhere
    actionText: bar.screen.closeNoticeBtn.text
    actionObjectName: "closeNoticeBtn"
    actionColor: Theme.failureBarAction
    onActionClicked: bar.screen.closeNoticeBtn_clickHandler()
}
