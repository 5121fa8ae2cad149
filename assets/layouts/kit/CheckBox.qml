// A Toggle drawn as a box with a tick, and its label.
import kit

HStack {
    id: toggle

    property alias key: label.key
    property alias text: label.text
    property alias label: label

    widgets: "Toggle"
    solid: true
    reach: 12
    justify: "start"
    minHeight: 90
    spacing: 18
    opacity: available ? 1 : 0.5

    Box {
        width: 72
        height: 72
        justify: "center"
        radius: 24
        scale: toggle.pressed ? 0.9 : 1
        color: toggle.checked ? Theme.go : Theme.white
        edge: toggle.checked ? shade(Theme.go, 0.24) : Theme.edge
        edgeWidth: 5

        Glyph { mark: "check"; size: 44; visible: toggle.checked }
    }
    Label { id: label; size: 38; align: "start" }
}
