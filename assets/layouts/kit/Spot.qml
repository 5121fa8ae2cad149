// A named place on the stage of a ModelView, in world units.
import kit

Node {
    property vector3d at
    property real turn: 0

    widgets: "Spot"
}
