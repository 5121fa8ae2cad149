// The toast. It is also the tutorial's message box.
import kit

Node {
    id: toast

    property real topMargin: 0
    property real bottomMargin: 0
    // Beside the card, for the buttons along the sides of the screen.
    property real sideRoom: 0

    component: "MessagePopup"
    anchors.fill: parent

    Box {
        name: "window"
        anchors { fill: parent; topMargin: toast.topMargin; bottomMargin: toast.bottomMargin }
        padding: 48
        justify: "center"

        Card {
            stretch: false
            minWidth: 600
            maxWidth: Math.max(minWidth, Math.min(960, toast.width - 2 * toast.sideRoom))
            paddingX: 60
            radius: 54

            Label { name: "messageText"; size: 42 }
            Icon {
                name: "nextImage"
                icon: "Ui.next"
                size: 66
                anchors { right: parent.right; bottom: parent.bottom; rightMargin: 30; bottomMargin: -18 }
            }
        }
    }
}
