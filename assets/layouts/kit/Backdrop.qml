// The root of a screen that covers the game: it takes every touch, and holds the blurred island.
import kit

Node {
    id: backdrop

    property bool blurs: true
    property alias dim: veil.color

    widgets: "Image"
    components: ["CaptureAndBlurUI"]
    anchors.fill: parent
    solid: true
    color: Theme.white

    // The game fades this Image to nothing for an invisible blocker, so the veil follows its alpha.
    Box { id: veil; z: -1; anchors.fill: parent; color: Theme.dim; opacity: backdrop.color.a }
    // A screen's window has to be the first child of its scene object, so this one goes last.
    Icon {
        name: backdrop.blurs ? "blurImage" : ""
        widgets: "Image WorldCover"
        last: true
        z: -2
        anchors.fill: parent
        fit: "stretch"
    }
}
