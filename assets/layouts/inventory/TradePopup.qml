import kit
import "../cat_screens"

Popup {
    component: "TradePopup"
    key: "ui.popup.trade.title"
    tall: true
    card.spacing: 6

    TabBar {
        Tab { name: "catItemTab"; component: "TabButton"; key: "ui.tradePopup.tab.catitem"; icon: "Resource.catItem" }
        Tab { name: "costumeTab"; component: "TabButton"; key: "ui.tradePopup.tab.costume"; icon: "Ui.costume" }
    }
    HStack {
        TabBar {
            grow: 1
            Tab { name: "buyTab"; component: "TabButton"; key: "ui.tradePopup.tab.buy"; icon: "Ui.cart"; tone: Theme.go }
            Tab { name: "sellTab"; component: "TabButton"; key: "ui.tradePopup.tab.sell"; icon: "Resource.catnip"; picture.name: "sellIcon"; tone: Theme.sea }
        }
        Chip { picture.name: "resourceImage"; label.name: "resourceText"; label.size: 42; minHeight: 96; minWidth: 240 }
    }
    HStack {
        paddingX: 12
        Label { name: "modeText"; size: 38; align: "start"; grow: 1; lines: 1 }
        FavoriteCatToggle {}
    }
    Inset {
        name: "inventoryView"
        grow: 1
        padding: 6

        ScrollList {
            anchors.fill: parent
            columns: 3
            list { name: "itemList"; component: "InvenItemList"; justify: "center" }
            Prototype { InvenItemCell { name: "good" } }
        }
        VStack {
            name: "thereIsNoItemText"
            anchors.centerIn: parent
            spacing: 12

            Icon { icon: "Resource.catItem"; size: 150; opacity: 0.5 }
            Caption { key: "ui.tradePopup.empty" }
        }
    }
    VStack {
        name: "costumeContent"
        grow: 1
        spacing: 6

        CostumeTabs { name: "categoryTabs" }
        Inset {
            grow: 1
            padding: 6
            ScrollList {
                anchors.fill: parent
                list { name: "costumeNormalList"; component: "CostumeItemList"; columns: 4; spacing: 12; justify: "center" }
                Prototype { CostumeCell { name: "costume"; active: false } }
            }
            VStack {
                name: "thereIsNoCostumeText"
                active: false
                anchors.centerIn: parent
                spacing: 12

                Icon { icon: "Ui.costume"; size: 150; opacity: 0.5 }
                Caption { key: "ui.tradePopup.empty" }
            }
        }
    }
    HStack {
        Divider { grow: 1 }
        Icon { icon: "Ui.cart"; size: 48 }
        Label { name: "cartModeText"; size: 36; lines: 1 }
        Divider { grow: 1 }
    }
    Inset {
        name: "cartView"
        padding: 6
        minHeight: 364

        ScrollList {
            name: "cartItemsView"
            across: true
            anchors.fill: parent
            list { name: "cartList"; component: "InvenItemList"; spacing: 6 }
            Prototype { InvenItemCell { name: "line" } }
        }
        ScrollList {
            name: "cartCostumesView"
            active: false
            across: true
            anchors.fill: parent
            list { name: "costumeCartList"; component: "CostumeItemList"; spacing: 6 }
            Prototype { CostumeCell { name: "costumeLine"; active: false } }
        }
        VStack {
            name: "selectCartItemText"
            anchors { fill: parent; margins: 24 }
            justify: "center"
            spacing: 6

            Icon { icon: "Ui.finger"; size: 96; opacity: 0.6 }
            Caption { name: "selectCartItemLabel"; lines: 2 }
        }
    }
    HStack {
        Chip { picture.name: "cartResourceImage"; label.name: "cartPriceTotalText"; label.size: 46; minHeight: 110; minWidth: 300 }
        Spacer {}
        PillButton { name: "confirmButton"; key: "ui.btn.ok"; components: ["PlayClickFx"]; minWidth: 420 }
    }
}
