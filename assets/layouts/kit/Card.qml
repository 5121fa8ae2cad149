// A cream slab: the body of a window.
import kit

Box {
    widgets: "Image"
    solid: true
    color: Theme.paper
    edge: Theme.edge
    edgeWidth: 6
    lip: 12
    shadow: 14
    radius: 66
    padding: 36
    spacing: 24
}
