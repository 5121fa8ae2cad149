// Items that hang over the island at their scene object's position. With `nearDistance` they shrink when
// the camera is further off than that.
import kit

VStack {
    property real nearDistance: 0

    widgets: "WorldLabel"
    spacing: 6
    transformOrigin: Item.Bottom
}
