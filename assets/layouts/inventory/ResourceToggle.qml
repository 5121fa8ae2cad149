// One resource to search for.
import kit

Box {
    id: toggle
    widgets: "Toggle"
    solid: true
    width: 198
    padding: 9
    spacing: 3
    radius: 36
    color: toggle.checked ? "#DDF3FB" : Theme.white
    edge: toggle.checked ? Theme.sea : Theme.edge
    edgeWidth: toggle.checked ? 8 : 4
    lip: 6

    Icon { name: "resourceImage"; size: 108 }
    Label { name: "resourceText"; size: 32; lines: 1 }
}
