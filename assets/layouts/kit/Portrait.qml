// A picture in a round frame.
import kit

Box {
    id: frame

    property real size: 144
    property alias icon: picture.icon
    property alias picture: picture

    widgets: "Image"
    width: size
    height: size
    radius: Theme.round
    color: Theme.inset
    edge: Theme.edge
    edgeWidth: 6

    Icon { id: picture; anchors { fill: parent; margins: 6 } fit: "cover"; radius: Math.min(frame.radius - 6, width / 2) }
}
