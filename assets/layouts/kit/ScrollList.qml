// A ScrollView. Its items go into `list`, the Box that scrolls; set `across` for a sideways one.
import kit

Node {
    id: view

    default property alias items: list.data
    property alias list: list
    property alias across: list.across
    property alias columns: list.columns
    property alias spacing: list.spacing

    name: "scrollRect"
    widgets: "ScrollView"
    solid: true
    clip: true
    grow: across ? 0 : 1
    implicitWidth: 300
    implicitHeight: across ? list.height : 600

    Box {
        id: list
        name: "content"
        width: across ? undefined : view.width
        spacing: 18
        padding: 12
    }
    // The view's `fill` is the share of the list that is in sight, and its `value` how far it has scrolled.
    Box {
        visible: !view.across && view.fill < 1
        x: view.width - width
        y: view.value * (view.height - height)
        width: 8
        height: Math.max(72, view.fill * view.height)
        radius: 4
        color: Theme.edge
    }
}
