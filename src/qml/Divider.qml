import QtQuick
import QtQuick.Layouts
import Orvane

// A hairline between rows.
Rectangle {
    color: Theme.divider
    implicitHeight: 1
    Layout.fillWidth: true
}
