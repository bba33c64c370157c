import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane.Ui
import Orvane.Account

ScreenPage {
    id: page

    required property SettingsView screen

    // Scrolls when a large text size makes the rows taller than the screen.
    Flickable {
        anchors.fill: parent
        contentHeight: rows.implicitHeight
        clip: true

        ColumnLayout {
            id: rows
            width: parent.width
            spacing: 0

            SectionHeader { text: qsTr("Account") }
            // The user name exactly as stored, empty on the first run.
            FilledButton {
                objectName: "loginBtn"
                label: page.screen.loginBtn.text
                Accessible.name: page.screen.loginBtnSpokenName
                enabled: page.screen.loginBtn.enabled
                Layout.fillWidth: true
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                onClicked: page.screen.loginBtn_clickHandler()
            }
            SectionHeader { text: qsTr("Theme") }
            RadioDelegate {
                objectName: "themeLightBtn"
                text: page.screen.themeLightBtn.text
                checked: page.screen.colourScheme.choice === ColourScheme.Light
                Layout.fillWidth: true
                onClicked: page.screen.themeLightBtn_clickHandler()
            }
            RadioDelegate {
                objectName: "themeDarkBtn"
                text: page.screen.themeDarkBtn.text
                checked: page.screen.colourScheme.choice === ColourScheme.Dark
                Layout.fillWidth: true
                onClicked: page.screen.themeDarkBtn_clickHandler()
            }
            RadioDelegate {
                objectName: "themeSystemBtn"
                text: page.screen.themeSystemBtn.text
                checked: page.screen.colourScheme.choice === ColourScheme.System
                Layout.fillWidth: true
                onClicked: page.screen.themeSystemBtn_clickHandler()
            }
            Divider {}
            SectionHeader { text: qsTr("Information") }
            ItemDelegate {
                objectName: "aboutBtn"
                text: page.screen.aboutBtn.text
                Layout.fillWidth: true
                onClicked: page.screen.aboutBtn_clickHandler()
            }
            Divider {}
            ItemDelegate {
                objectName: "helpBtn"
                text: page.screen.helpBtn.text
                Layout.fillWidth: true
                onClicked: page.screen.helpBtn_clickHandler()
            }
            Divider {}
            SectionHeader { text: qsTr("Offline") }
            Item {
                Layout.fillWidth: true
                implicitHeight: Math.max(Theme.rowHeight, keptData.implicitHeight
                                         + 2 * Theme.lineSpacing, clearKept.implicitHeight)

                Label {
                    id: keptData
                    objectName: "keptDataLabel"
                    // Mirrored right to left, as the row is.
                    horizontalAlignment: Text.AlignLeft
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.margin
                    anchors.right: clearKept.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.screen.keptDataLabel.text
                    wrapMode: Text.WordWrap
                    color: Theme.text
                    font.pixelSize: Theme.bodySize
                }
                Button {
                    id: clearKept
                    objectName: "clearKeptBtn"
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.margin
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.screen.clearKeptBtn.text
                    enabled: page.screen.clearKeptBtn.enabled
                    flat: true
                    font.capitalization: Font.MixedCase
                    Accessible.name: qsTr("Clear what is kept for offline use")
                    onClicked: page.screen.clearKeptBtn_clickHandler()
                }
            }
            Divider {}
        }
    }
}
