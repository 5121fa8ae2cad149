// The inside of the cat panel for a special visitor: the gold it brings for a greeting, and the sale that it
// has sailed in to tell of, to be bought right here.
import kit

VStack {
    spacing: 18

    // A package or a costume set on sale: its picture, name and contents, and its price on the button.
    component Offer: ListRow {
        spacing: 18
        minHeight: 210
        edge: Theme.rose
        edgeWidth: 5

        Icon { name: "productThumbnail"; size: 168 }
        VStack {
            grow: 1
            spacing: 6
            align: "start"

            Label { name: "productTitleText"; size: 40; align: "start"; lines: 2 }
            HStack {
                name: "rewardRow"
                spacing: 12
                justify: "start"

                Prototype {
                    VStack {
                        component: "RewardItem"
                        active: false
                        spacing: 0

                        Icon { name: "rewardThumbnail"; size: 72 }
                        Icon { name: "gradeThumbnail"; active: false; size: 30 }
                        Label { name: "amountText"; size: 30; lines: 1 }
                    }
                }
            }
        }
        CostButton { name: "button"; tone: Theme.go; minWidth: 210; minHeight: 120; cost.size: 40; picture.size: 54 }
    }

    HStack {
        spacing: 18
        Box {
            width: 108
            height: 108
            radius: Theme.round
            color: Theme.butter
            Icon { icon: "Ui.gift"; size: 84; anchors.centerIn: parent }
        }
        Label { key: "ui.catinfopopup.eventVisit.title"; grow: 1; size: 42; align: "start"; lines: 1 }
        PillButton { name: "visitRewardButton"; key: "ui.catinfopopup.eventVisit.gift"; icon: "Price.Gold"; tone: Theme.gold; small: true }
    }
    Caption { key: "ui.catinfopopup.eventVisit.desc"; align: "start"; lines: 2 }
    // Made only for a visitor that has one on sale.
    Later { name: "eventPackageItem"; Offer { component: "ShopPackageItem" } }
    Later { name: "eventCostumeItem"; Offer { component: "ShopPackageItem"; edge: Theme.lilac } }
    Label { name: "noEventItemText"; active: false; key: "ui.catinfopopup.eventVisit.nothingOnSale"; size: 38; color: Theme.softInk; minHeight: 150 }
}
