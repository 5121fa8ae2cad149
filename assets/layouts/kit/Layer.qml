// A canvas that covers the screen. Layers with a higher order are drawn over those with a lower.
import kit

Node {
    property int order: 0

    widgets: "Canvas"
    anchors.fill: parent
    z: order
}
