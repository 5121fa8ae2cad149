import kit

Popup {
    component: "InventoryPopup"
    key: "ui.popup.inventory.title"
    tall: true

    TabBar {
        name: "tabs"
        Tab { name: "itemTab"; component: "TabButton"; key: "ui.item"; icon: "Resource.catItem" }
        Tab { name: "costumeTab"; component: "TabButton"; key: "ui.costume"; icon: "Ui.costume" }
    }
    HStack {
        name: "toggleCatGroup"
        paddingX: 12

        Caption { key: "ui.popup.inventory.hint"; grow: 1; align: "start" }
        FavoriteCatToggle {}
    }
    Inset {
        name: "itemView"
        grow: 1
        padding: 6

        ScrollList {
            columns: 3
            list { name: "invenItemList"; component: "InvenItemList"; justify: "center" }
            Prototype { InvenItemCell { name: "item" } }
        }
        VStack {
            name: "thereIsNoItemText"
            anchors.centerIn: parent
            spacing: 12

            Icon { icon: "Resource.catItem"; size: 150; opacity: 0.5 }
            Caption { key: "ui.popup.inventory.empty" }
        }
    }
    PillButton { name: "confirmButton"; key: "ui.btn.ok"; components: ["PlayClickFx"] }
}
