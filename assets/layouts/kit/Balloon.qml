// A speech balloon, with its tail under the middle.
import kit

Box {
    property alias key: label.key
    property alias text: label.text
    property alias label: label

    stretch: false
    minWidth: 150
    maxWidth: 660
    padding: 18
    paddingX: 36
    radius: 48
    color: Theme.white
    edge: Theme.edge
    edgeWidth: 5
    lip: 4
    transformOrigin: Item.Bottom

    Icon {
        source: "layouts/kit/art/balloonTail.svg"
        size: 60
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -17 }
    }
    Label { id: label; size: 38 }
}
