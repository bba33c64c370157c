import QtQuick
import Orvane.Ui
import Orvane.Research

// Which file the results were saved as, with an action that opens it, or why nothing was
// saved; it goes by itself. The page makes it only while shown.
MessageBar {
    id: bar

    required property KeywordView screen

    // Open with a saved file, Close where nothing was saved.
    readonly property bool opens: bar.screen.openFileBtn.visible

    text: bar.screen.exportNotice.text
    messageObjectName: "exportNotice"
    // A file name or a path may have no spaces to wrap at.
    messageWrapMode: Text.WrapAtWordBoundaryOrAnywhere
    actionText: opens ? bar.screen.openFileBtn.text : bar.screen.closeNoticeBtn.text
    actionObjectName: opens ? "openFileBtn" : "closeNoticeBtn"
    onActionClicked: opens ? bar.screen.openFileBtn_clickHandler()
                           : bar.screen.closeNoticeBtn_clickHandler()
}
