import QtQuick
import QtQuick.Layouts
import Orvane.Ui

// A hairline between rows.
Rectangle {
    color: Theme.divider
    implicitHeight: 1
    Layout.fillWidth: true
}
