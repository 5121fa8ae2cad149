// A red dot on the top right corner of its parent, with "!" or a count in it.
import kit

Box {
    property alias text: label.text
    property alias label: label

    widgets: "Image"
    anchors { right: parent.right; top: parent.top; margins: -12 }
    height: 54
    minWidth: 54
    paddingX: 9
    justify: "center"
    radius: Theme.round
    color: Theme.danger
    edge: Theme.white
    edgeWidth: 5

    Label { id: label; name: "BadgeText"; text: "!"; size: 34; lines: 1; color: Theme.white }
}
