// A window over the blurred island, with a ribbon title and a close button. Its items stack inside the
// card. It is as tall as they are, unless `tall` gives it most of the screen for a list.
import kit

Backdrop {
    id: popup

    default property alias items: card.data
    property alias key: ribbon.key
    property alias title: ribbon.text
    property alias tone: ribbon.tone
    property alias card: card
    property alias ribbon: ribbon
    property alias closeButton: closeButton
    property alias closable: closeButton.active
    property bool tall: false
    property real windowWidth: tall ? 1008 : 936

    Box {
        name: "window"
        anchors.centerIn: parent
        width: popup.windowWidth
        height: popup.tall ? Math.min(popup.height - 300, 1860) : undefined

        Icon { floating: true; x: 24; y: -84; size: 138; source: "layouts/kit/art/ear.svg" }
        Icon {
            floating: true
            x: parent.width - 162
            y: -84
            size: 138
            source: "layouts/kit/art/ear.svg"
            transform: Scale { origin.x: 69; xScale: -1 }
        }
        Card { id: card; grow: 1; paddingTop: ribbon.visible ? 108 : 60; paddingBottom: 42; spacing: popup.tall ? 24 : 36 }
        // A blank title, as a plain question has, leaves no empty ribbon behind.
        Ribbon {
            id: ribbon
            visible: ribbon.text.trim() !== ""
            y: -54
            maxWidth: popup.windowWidth - 360
            anchors.horizontalCenter: parent.horizontalCenter
        }
        CloseButton { id: closeButton; anchors { right: parent.right; top: parent.top; margins: -18 } }
    }
}
