import QtQuick
import QtQuick.Controls
import Orvane.Ui

// The root of every screen's page. Each page declares its own screen, typed:
// `required property Login screen`; the shell hands it over when it makes the page.
Page {
    background: Rectangle { color: Theme.page }
}
