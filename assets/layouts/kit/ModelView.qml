// Shows live models. Its Spots are places on a stage whose camera looks along +z at the
// point `lookHeight` above the origin, and takes in `span` world units from top to bottom.
import kit

Node {
    property real span: 3.4
    property real lookHeight: 1.1
    property real pitch: 10
    property real fieldOfView: 22

    widgets: "ModelView"
    implicitWidth: 600
    implicitHeight: 600
}
