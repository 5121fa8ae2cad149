// Items that hang over the island at their scene object's position. With `nearDistance` they shrink when
// the camera is further off than that. A label stands aside for the HUD and for the labels nearer to the
// camera, unless `standsAside` is off: for one painted on something, or one that only passes by.
import kit

VStack {
    property real nearDistance: 0
    property bool standsAside: true

    widgets: "WorldLabel"
    spacing: 6
    transformOrigin: Item.Bottom
}
