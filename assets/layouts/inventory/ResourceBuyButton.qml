// A pack of one material for gems.
import kit

Tappable {
    component: "DecoResourceBuyItemButton"
    width: 150
    padding: 6
    spacing: 0
    radius: 30
    color: Theme.white
    edge: Theme.edge
    edgeWidth: 4
    lip: 5

    Icon { name: "ResourceIcon"; size: 66 }
    Label { name: "resourceText"; size: 28; lines: 1 }
    HStack {
        spacing: 3
        Icon { icon: "Price.Gem"; size: 36 }
        Label { name: "priceText"; text: "200"; size: 30; lines: 1 }
    }
}
