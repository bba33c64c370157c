import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane.Ui
import Orvane.Account

ScreenPage {
    id: page

    required property About screen

    // Scrolls when a large text size makes the text taller than the screen. Its texts are
    // aligned left on purpose, not by their own direction: an alignment that is set is
    // mirrored with the screen, so that right to left every line stands at the right.
    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 2 * Theme.margin
        clip: true

        ColumnLayout {
            id: column
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: 12

            Label {
                horizontalAlignment: Text.AlignLeft
                //: The product's name, kept as it is in every language.
                text: qsTr("Orvane")
                font.pixelSize: Theme.productNameSize
                color: Theme.primary
            }
            Label {
                horizontalAlignment: Text.AlignLeft
                text: qsTr("Keyword research in your pocket. Orvane finds the phrases people search "
                           + "for, how often they search each month, what a click costs and how "
                           + "crowded the niche is. Start a research from a seed phrase or a web "
                           + "site, follow it while it runs and read the results wherever you are.")
                wrapMode: Text.WordWrap
                color: Theme.text
                font.pixelSize: Theme.bodySize
                lineHeight: 1.2
                Layout.fillWidth: true
            }
            Label {
                horizontalAlignment: Text.AlignLeft
                text: qsTr("Made by Brask.")
                wrapMode: Text.WordWrap
                color: Theme.secondaryText
                font.pixelSize: Theme.bodySize
                Layout.fillWidth: true
            }
            // Only as wide as its text, which wraps where it is wider than the page.
            LinkLabel {
                objectName: "aboutLinkLabel"
                text: page.screen.aboutLinkLabel.text
                Layout.maximumWidth: column.width
                onTapped: page.screen.aboutLinkLabel_clickHandler()
            }
        }
    }
}
