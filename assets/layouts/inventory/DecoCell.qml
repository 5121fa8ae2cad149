// A decoration at the atelier: a recipe on sale, or an owned recipe to make copies of.
import kit

Tappable {
    width: 300
    height: 420
    padding: 12
    spacing: 6
    radius: 42
    color: Theme.white
    edge: Theme.edge
    edgeWidth: 4
    lip: 6

    Box {
        width: 216
        height: 216
        radius: 36
        color: Theme.inset
        Icon { name: "decoItemThumbnail"; size: 198; anchors.centerIn: parent }
        Box {
            name: "haveMaxCount"
            active: false
            anchors.fill: parent
            radius: 36
            color: "#995B4636"
            HudLabel { key: "ui.DecoItemCraftPopup.max"; size: 40; anchors.centerIn: parent }
        }
    }
    Label { name: "decoItemName"; size: 34; height: 84 }
    Chip { name: "priceObject"; active: false; picture.name: "resourceIcon"; label.name: "resourceText"; color: Theme.paper }
    Icon { name: "grade"; size: 66; x: 6; y: 6; floating: true }
    Icon { name: "actionIcon"; icon: "Ui.cat"; size: 60; x: parent.width - width - 12; y: 12; floating: true }
    Tag { name: "ownedTextObject"; active: false; label.name: "ownedText"; color: Theme.go; x: parent.width - width - 6; y: 186; floating: true }
    Tag { name: "newBadge"; active: false; key: "ui.new"; x: parent.width - width; y: -12; floating: true }
    Tag { name: "isDev"; active: false; text: "DEV"; x: 6; y: 186; floating: true }
}
