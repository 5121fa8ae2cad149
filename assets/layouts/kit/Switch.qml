// An on and off Toggle.
import kit

Box {
    id: toggle

    widgets: "Toggle"
    solid: true
    reach: 18
    width: 150
    height: 84
    radius: Theme.round
    color: checked && available ? Theme.go : Theme.off

    Behavior on color { ColorAnimation { duration: 120 } }

    Box {
        floating: true
        x: toggle.checked ? 74 : 8
        y: 8
        width: 68
        height: 68
        justify: "center"
        radius: Theme.round
        color: Theme.white
        shadow: 4

        Behavior on x { NumberAnimation { duration: 160; easing.type: Easing.OutBack } }
        Glyph { mark: "paw"; size: 40; color: toggle.checked ? Theme.go : Theme.off }
    }
}
