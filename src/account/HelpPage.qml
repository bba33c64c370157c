import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane.Ui
import Orvane.Account

ScreenPage {
    id: page

    required property Help screen

    // One icon of the keyword list and what a row with it is.
    component LegendRow: Row {
        id: legendRow

        required property string iconName
        required property string text

        spacing: Theme.margin
        Layout.fillWidth: true

        Image {
            objectName: "legendIcon_" + legendRow.iconName
            anchors.verticalCenter: parent.verticalCenter
            source: Density.picture(Density.icons[legendRow.iconName], Theme.colours.dark)
            sourceSize.width: Theme.iconSize
            sourceSize.height: Theme.iconSize
            width: Theme.iconSize
            height: Theme.iconSize
        }
        Label {
            horizontalAlignment: Text.AlignLeft
            objectName: "legendText_" + legendRow.iconName
            anchors.verticalCenter: parent.verticalCenter
            width: legendRow.width - Theme.iconSize - Theme.margin
            text: legendRow.text
            wrapMode: Text.Wrap
            color: Theme.text
            font.pixelSize: Theme.bodySize
        }
    }

    // Its texts are aligned left on purpose, not by their own direction: an alignment that is
    // set is mirrored with the screen, so that right to left every line stands at the right.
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
                text: qsTr("Getting started")
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.pageHeadingSize
                color: Theme.primary
                Layout.fillWidth: true
            }
            Label {
                horizontalAlignment: Text.AlignLeft
                text: qsTr("Sign in with the user name and password of your Orvane account on the "
                           + "Settings tab. Your researches then appear on the Keywords tab, in "
                           + "their groups, each row with one of these icons:")
                wrapMode: Text.WordWrap
                color: Theme.text
                font.pixelSize: Theme.bodySize
                lineHeight: 1.2
                Layout.fillWidth: true
            }
            // The list's own icons, as its rows show them.
            LegendRow {
                iconName: "folder"
                text: qsTr("A group: tap it to open it.")
            }
            LegendRow {
                iconName: "folderup"
                text: qsTr("\"..\": back up to the enclosing level.")
            }
            LegendRow {
                iconName: "key"
                text: qsTr("A finished research: tap it to see its keywords with monthly "
                           + "searches, cost per click and the niche and competition ratings.")
            }
            LegendRow {
                iconName: "spinner"
                text: qsTr("A research still running: the list looks again by itself until it "
                           + "is done.")
            }
            Label {
                horizontalAlignment: Text.AlignLeft
                text: qsTr("The + button starts a new research from a phrase or a web site. New "
                           + "researches appear at the top level of the list.")
                wrapMode: Text.WordWrap
                color: Theme.text
                font.pixelSize: Theme.bodySize
                lineHeight: 1.2
                Layout.fillWidth: true
            }
            Label {
                horizontalAlignment: Text.AlignLeft
                text: qsTr("No account yet?")
                wrapMode: Text.WordWrap
                color: Theme.secondaryText
                font.pixelSize: Theme.bodySize
                Layout.fillWidth: true
            }
            // A link is only as wide as its text, which wraps where it is wider than the page.
            LinkLabel {
                objectName: "signupLinkLabel"
                text: page.screen.signupLinkLabel.text
                Layout.maximumWidth: column.width
                onTapped: page.screen.signupLinkLabel_clickHandler()
            }
            LinkLabel {
                objectName: "appLinkLabel"
                text: page.screen.appLinkLabel.text
                Layout.maximumWidth: column.width
                onTapped: page.screen.appLinkLabel_clickHandler()
            }
        }
    }
}
