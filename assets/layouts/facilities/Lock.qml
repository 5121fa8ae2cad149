// A cover for something that cannot be had yet. Put the reason inside it.
import kit

HStack {
    solid: true
    spacing: 12
    paddingX: 24
    radius: 42
    color: Theme.inset
    edge: Theme.edge
    edgeWidth: 4

    Icon { icon: "Ui.lock"; size: 60 }
}
