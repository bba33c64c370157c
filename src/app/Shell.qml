import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material
import Orvane.Ui
import Orvane

// The shell's window: the splash, and under it the body (ShellBody.qml) once that is made. The
// window uses none of the controls, so it is drawn while they still compile.
// The style's own application window only adds a background colour, which the page colour
// replaces here.
T.ApplicationWindow {
    id: window

    required property Main app
    // Set once the body is made, under the splash.
    property bool bodyMade: false

    width: 360
    height: 640
    visible: true
    //: The product's name, kept as it is in every language.
    title: qsTr("Orvane")

    color: Theme.page
    // Under a right-to-left language every screen mirrors: the back button goes right, icons
    // go to the right of their rows, texts start at the right.
    LayoutMirroring.enabled: app.rightToLeft
    LayoutMirroring.childrenInherit: true
    // The controls' own texts (buttons, menus, list entries) at Material's body size, grown
    // with the platform's text size. Pop-ups take it from here too.
    font.pixelSize: Theme.controlTextSize
    Material.theme: Theme.colours.dark ? Material.Dark : Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.accent

    Splash {
        objectName: "splash"
        anchors.fill: parent
        scaleMode: window.app.splashScreenScaleMode
        fading: window.bodyMade
    }
}
