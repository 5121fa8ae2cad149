// Over the sign that tells how the friends' side opens, until the player has read it once.
import kit

WorldLabel {
    Tappable {
        name: "balloon"
        widgets: "Button Image"
        width: 120
        height: 120
        justify: "center"
        radius: Theme.round
        color: Theme.white
        edge: Theme.edge
        edgeWidth: 5
        Icon { icon: "Ui.question"; size: 84 }
    }
}
