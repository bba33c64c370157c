import QtQuick
import Orvane.Ui

// Shown while the app starts, then faded out once the first screen is up.
Rectangle {
    id: splash

    property string scaleMode: "stretch"
    // The screens under it are made: it fades out.
    property bool fading: false

    color: Theme.primary
    z: 100

    Image {
        id: splashImage

        anchors.fill: parent
        source: Density.picture("qrc:/assets/splash.png", Theme.colours.dark)
        asynchronous: true
        fillMode: splash.scaleMode === "stretch" ? Image.Stretch : Image.PreserveAspectFit
    }

    Text {
        anchors.centerIn: parent
        //: The product's name, kept as it is in every language.
        text: qsTr("Orvane")
        color: Theme.textOnPrimary
        font.pixelSize: Theme.splashNameSize
        font.weight: Font.Light
        visible: splashImage.status !== Image.Ready
    }

    NumberAnimation on opacity {
        from: 1
        to: 0
        duration: 400
        running: splash.fading
        onFinished: splash.visible = false
    }
}
