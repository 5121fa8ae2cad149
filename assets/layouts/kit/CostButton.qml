// A button with a price: its label, if it has one, over a currency icon and an amount.
import kit

Tappable {
    id: button

    property color tone: Theme.gold
    property alias key: label.key
    property alias icon: picture.icon
    property alias label: label
    property alias picture: picture
    property alias cost: cost

    justify: "center"
    stretch: false
    minWidth: 300
    minHeight: 132
    padding: 6
    paddingX: 30
    radius: 54
    lip: pressed ? 5 : 14
    gloss: true
    color: available ? tone : Theme.off

    HudLabel { id: label; name: "ButtonText"; size: 34; outline: cost.outline; active: key !== "" || text !== "" }
    HStack {
        spacing: 12
        Icon { id: picture; name: "costIcon"; icon: "Price.Gold"; size: 66 }
        HudLabel { id: cost; name: "costText"; size: 46; outline: button.shade(button.color, 0.55) }
    }
}
