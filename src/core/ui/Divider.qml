import QtQuick
import QtQuick.Layouts

// A hairline between rows.
Rectangle {
    color: Theme.divider
    implicitHeight: 1
    Layout.fillWidth: true
}
