import QtQuick

// A call got no answer: what went wrong, in words, and a way to try again. The bar itself is
// made once it is first shown, and named by its file so that it is also compiled only then:
// most screens open without a failure, and its button brings in much of the style.
Item {
    id: bar

    property string text
    signal retry()

    implicitHeight: loader.implicitHeight

    Loader {
        id: loader
        anchors.left: parent.left
        anchors.right: parent.right
        active: bar.visible || status === Loader.Ready
        // Loaded when it first becomes active, with these values.
        Component.onCompleted: setSource("qrc:/Orvane/Ui/MessageBar.qml", {
            messageObjectName: "failureLabel",
            actionText: qsTr("Retry"),
            actionObjectName: "retryBtn"
        })
    }
    Binding {
        target: loader.item
        property: "text"
        value: bar.text
        when: loader.item !== null
    }
    Connections {
        target: loader.item
        function onActionClicked() { bar.retry(); }
    }
}
