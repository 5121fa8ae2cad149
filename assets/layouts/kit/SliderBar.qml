// A Slider. Its knob travels between points half its height in from each end.
import kit

Node {
    id: slider

    property alias tone: track.color

    widgets: "Slider"
    solid: true
    reach: 12
    implicitWidth: 360
    height: 90

    Box { anchors { fill: parent; margins: 27 } radius: Theme.round; color: Theme.edge }
    Box { id: track; x: 27; y: 27; width: knob.x + 36; height: 36; radius: Theme.round; color: Theme.mint; lip: 6 }
    Box {
        id: knob
        x: slider.value * (slider.width - width)
        width: slider.height
        height: slider.height
        justify: "center"
        radius: Theme.round
        scale: slider.pressed ? 1.1 : 1
        color: Theme.white
        edge: Theme.edge
        edgeWidth: 5
        lip: 5

        Glyph { mark: "paw"; size: 44; color: Theme.rose }
    }
}
