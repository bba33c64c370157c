import QtQuick
import Orvane
import QtQuick.Controls

// The root of every screen's page; the shell hands it its screen object.
Page {
    required property var screen

    background: Rectangle { color: "white" }
}
