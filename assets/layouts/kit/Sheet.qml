// A panel along the bottom edge that leaves the island in view above it. Its items stack inside the card.
import kit

Node {
    id: sheet

    default property alias items: card.data
    property alias key: ribbon.key
    property alias title: ribbon.text
    property alias tone: ribbon.tone
    property alias card: card
    property alias ribbon: ribbon
    property alias window: window
    property alias closeButton: closeButton
    property alias closable: closeButton.active

    anchors.fill: parent

    Box {
        id: window
        name: "window"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
        width: 1020
        transformOrigin: Item.Bottom

        Card { id: card; grow: 1; paddingTop: ribbon.visible ? 96 : 36 }
        Ribbon { id: ribbon; y: -54; anchors.horizontalCenter: parent.horizontalCenter }
        CloseButton { id: closeButton; anchors { right: parent.right; top: parent.top; rightMargin: -12; topMargin: -30 } }
    }
}
