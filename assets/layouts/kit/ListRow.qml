// A white row of a list, with its items side by side. Give it `widgets: "Button Image"` to make it tappable.
import kit

HStack {
    widgets: "Image"
    solid: true
    justify: "start"
    minHeight: 156
    padding: 18
    paddingX: 24
    radius: 42
    scale: pressed ? 0.98 : 1
    color: Theme.white
    edge: Theme.edge
    edgeWidth: 4
    lip: 6
}
