// A bar that fills, with an optional text over it. The game sets the fill of the Image named by `bar.name`.
import kit

Box {
    id: gauge

    property alias tone: bar.color
    property alias text: label.text
    property alias bar: bar
    property alias label: label

    height: 54
    minWidth: 180
    radius: Theme.round
    color: Theme.edge

    Box {
        id: bar
        widgets: "Image"
        anchors { fill: parent; margins: Math.min(6, gauge.height / 8) }
        radius: Theme.round
        color: Theme.mint
        gloss: true
        lip: height / 8
    }
    HudLabel { id: label; anchors.centerIn: parent; width: parent.width - 24; size: 34 }
}
