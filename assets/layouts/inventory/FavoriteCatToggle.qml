// Shows, on every cat item, the cat who loves it.
import kit

Tappable {
    name: "toggleCatButton"
    across: true
    spacing: 12
    minHeight: 110
    paddingX: 18
    radius: 42
    color: Theme.inset

    Box {
        width: 72
        height: 72
        justify: "center"
        radius: 24
        color: Theme.white
        edge: Theme.edge
        edgeWidth: 5

        Box {
            name: "showCatObject"
            anchors.fill: parent
            radius: 24
            color: Theme.go
            Glyph { mark: "check"; size: 44; anchors.centerIn: parent }
        }
    }
    Icon { icon: "Ui.cat"; size: 60 }
    Label { key: "ui.popup.inventory.favoriteCat"; size: 36; lines: 1 }
}
