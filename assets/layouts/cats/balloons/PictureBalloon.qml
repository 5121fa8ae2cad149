// A small round balloon with one picture in it.
import kit

Box {
    property alias icon: picture.icon
    property alias picture: picture

    stretch: false
    width: 120
    height: 120
    radius: Theme.round
    color: Theme.white
    edge: Theme.edge
    edgeWidth: 5
    lip: 4
    transformOrigin: Item.Bottom

    Icon {
        source: "layouts/kit/art/balloonTail.svg"
        size: 48
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -15 }
    }
    Icon { id: picture; size: 84; anchors.centerIn: parent }
}
