import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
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
            // Only while someone is signed in; it asks first.
            ItemDelegate {
                objectName: "signOutBtn"
                visible: page.screen.signOutBtn.visible
                text: page.screen.signOutBtn.text
                Layout.fillWidth: true
                Layout.topMargin: Theme.lineSpacing
                onClicked: page.screen.signOutBtn_clickHandler()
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

    // What signing out removes, with Cancel, which keeps everything, and Sign out. Over the
    // whole window, modal; the device's back control is Cancel.
    Popup {
        id: signOutDialog
        objectName: "signOutDialog"
        modal: true
        focus: true
        closePolicy: Popup.NoAutoClose
        // Centred over the screen; the veil covers the whole window.
        anchors.centerIn: parent
        width: Math.min(page.width - 2 * Theme.popUpMargin, 420)
        height: Math.min(implicitHeight, page.height - 2 * Theme.popUpMargin)
        padding: Theme.margin
        // Gone at once, so that the screen takes the next tap.
        exit: null

        // Drawn plainly: Material's raised background is a shader effect, which the software
        // renderer leaves out.
        // Outlined, so that it stands apart from the veiled screen in the dark theme too.
        background: Rectangle {
            color: Theme.page
            radius: 4
            border.color: Theme.divider
        }
        // The popup sets the veil's opacity as it fades it in: its colour holds how dark it is.
        Overlay.modal: Rectangle {
            color: Qt.rgba(Theme.veil.r, Theme.veil.g, Theme.veil.b, Theme.veilOpacity)
        }

        // Opened and closed as the screen says; a binding of `visible` would be lost at the
        // first close.
        Connections {
            target: page.screen.signOutDialog
            function onVisibleChanged() {
                if (page.screen.signOutDialog.visible)
                    signOutDialog.open();
                else
                    signOutDialog.close();
            }
        }

        // The device's back control (Back on a phone, Escape or Alt+Left on a desktop, as for
        // the screens) is Cancel.
        FocusScope {
            anchors.fill: parent
            implicitWidth: dialogRows.implicitWidth
            implicitHeight: dialogRows.implicitHeight
            focus: true
            Accessible.role: Accessible.Dialog
            Accessible.name: dialogTitle.text
            Keys.onPressed: (event) => {
                if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back
                        || (event.key === Qt.Key_Left && (event.modifiers & Qt.AltModifier))) {
                    event.accepted = true;
                    page.screen.signOutCancelBtn_clickHandler();
                }
            }

            ColumnLayout {
                id: dialogRows
                anchors.fill: parent
                spacing: Theme.spacing

                Label {
                    id: dialogTitle
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: qsTr("Sign out?")
                    wrapMode: Text.WordWrap
                    color: Theme.text
                    font.pixelSize: Theme.titleSize
                    font.weight: Font.Medium
                    Accessible.role: Accessible.Heading
                }
                // Scrolls when a large text size makes it taller than the window.
                Flickable {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredHeight: consequences.implicitHeight
                    contentHeight: consequences.implicitHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollIndicator.vertical: ScrollIndicator {}

                    Label {
                        id: consequences
                        objectName: "signOutText"
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        text: page.screen.signOutDialog.text
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        color: Theme.text
                        font.pixelSize: Theme.bodySize
                    }
                }
                // At the end of the line, Sign out last; below each other where both do not
                // fit.
                Flow {
                    Layout.fillWidth: true
                    layoutDirection: Qt.RightToLeft
                    spacing: 8

                    Button {
                        objectName: "signOutConfirmBtn"
                        text: page.screen.signOutConfirmBtn.text
                        flat: true
                        font.capitalization: Font.MixedCase
                        Material.foreground: Theme.error
                        Accessible.name: qsTr("Sign out and remove your data from this device")
                        onClicked: page.screen.signOutConfirmBtn_clickHandler()
                    }
                    Button {
                        objectName: "signOutCancelBtn"
                        text: page.screen.signOutCancelBtn.text
                        flat: true
                        font.capitalization: Font.MixedCase
                        Material.foreground: Theme.link
                        onClicked: page.screen.signOutCancelBtn_clickHandler()
                    }
                }
            }
        }
    }
}
