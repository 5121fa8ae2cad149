// The toast. It is also the tutorial's message box.
import kit

Node {
    id: toast

    property real topMargin: 0
    property real bottomMargin: 0
    // Beside the card, for the buttons along the sides of the screen.
    property real sideRoom: 0
    // Off the middle, to the right, for a sign that stands across the card's place on the left.
    property real shift: 0
    // The mark that asks for a tap hangs from the card's lower left corner rather than its right.
    property bool markOnLeft: false

    component: "MessagePopup"
    anchors.fill: parent

    Box {
        name: "window"
        anchors {
            fill: parent
            topMargin: toast.topMargin
            bottomMargin: toast.bottomMargin
            leftMargin: Math.max(0, 2 * toast.shift)
            rightMargin: Math.max(0, -2 * toast.shift)
        }
        padding: 48
        justify: "center"

        Card {
            name: "card"
            stretch: false
            // Narrower only beside such a sign.
            minWidth: toast.shift !== 0 ? Math.max(0, Math.min(600, toast.width - 2 * toast.sideRoom)) : 600
            maxWidth: Math.max(minWidth, Math.min(960, toast.width - 2 * toast.sideRoom))
            paddingX: 60
            radius: 54

            Label { name: "messageText"; size: 42; balanced: true }
            Icon {
                name: "nextImage"
                icon: "Ui.next"
                size: 66
                x: toast.markOnLeft ? 30 : parent.width - width - 30
                anchors { bottom: parent.bottom; bottomMargin: -18 }
            }
        }
    }
}
