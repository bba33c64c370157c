import QtQuick
import Orvane

// Where the results were saved, or why not, until closed. The page makes it only while shown.
MessageBar {
    id: bar

    required property KeywordView screen

    text: bar.screen.exportNotice.text
    messageObjectName: "exportNotice"
    // A path has no spaces to wrap at.
    messageWrapMode: Text.WrapAtWordBoundaryOrAnywhere
    actionText: bar.screen.closeNoticeBtn.text
    actionObjectName: "closeNoticeBtn"
    onActionClicked: bar.screen.closeNoticeBtn_clickHandler()
}
