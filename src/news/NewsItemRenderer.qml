pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Orvane.Ui

// One row of the news list: the title, the date and author, a short excerpt and, for an item
// without a web page, a note that a tap opens nothing. All of it is plain text that the screen
// worked out; the control's own text stays empty so that a title never becomes a shortcut.
// The title and the excerpt end after as much text as two lines hold at the normal text size;
// the other texts wrap and are never cut.
ItemDelegate {
    id: row

    required property int index
    required property string label
    required property string byline
    required property string excerpt
    required property string pageNote
    required property bool rightToLeft
    property bool selected
    signal tapped()

    // Every line of the row stands on one side: the right where the title is written right to
    // left or the screen is mirrored (a set alignment is mirrored with it), the left otherwise.
    readonly property int alignment: rightToLeft && !LayoutMirroring.enabled ? Text.AlignRight
                                                                              : Text.AlignLeft

    objectName: "newsRow_" + index
    highlighted: selected
    leftPadding: Theme.margin
    rightPadding: Theme.margin
    topPadding: Theme.rowVerticalPadding
    bottomPadding: Theme.rowVerticalPadding
    Accessible.name: label
    Accessible.description: pageNote !== "" ? pageNote : excerpt
    onClicked: tapped()

    contentItem: Column {
        spacing: Theme.lineSpacing

        Label {
            objectName: "newsRowTitle_" + row.index
            horizontalAlignment: row.alignment
            width: parent.width
            text: row.label
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: Theme.linesFor(2)
            elide: Text.ElideRight
            color: Theme.text
            font.pixelSize: Theme.rowTextSize
            font.weight: Font.Medium
        }
        Label {
            width: parent.width
            visible: row.byline !== ""
            text: row.byline
            textFormat: Text.PlainText
            horizontalAlignment: row.alignment
            wrapMode: Text.Wrap
            color: Theme.secondaryText
            font.pixelSize: Theme.captionSize
        }
        Label {
            objectName: "newsRowExcerpt_" + row.index
            horizontalAlignment: row.alignment
            width: parent.width
            visible: row.excerpt !== ""
            text: row.excerpt
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: Theme.linesFor(2)
            elide: Text.ElideRight
            color: Theme.secondaryText
            font.pixelSize: Theme.captionSize + 1
        }
        Label {
            objectName: "newsRowPageNote_" + row.index
            width: parent.width
            visible: row.pageNote !== ""
            text: row.pageNote
            textFormat: Text.PlainText
            horizontalAlignment: row.alignment
            wrapMode: Text.Wrap
            color: Theme.secondaryText
            font.pixelSize: Theme.captionSize
        }
    }

    background: RowBackground {
        row: row
    }

    Rectangle {
        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.divider
    }
}
