import kit
import "../cat_screens"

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
    CostumeTabs { name: "categoryTabs" }
    Inset {
        grow: 1
        padding: 6

        ScrollList {
            name: "itemView"
            anchors.fill: parent
            columns: 3
            list { name: "invenItemList"; component: "InvenItemList"; justify: "center" }
            Prototype { InvenItemCell { name: "item" } }
        }
        ScrollList {
            name: "costumeNormalView"
            active: false
            anchors.fill: parent
            list { name: "costumeNormalList"; component: "CostumeItemList"; columns: 4; spacing: 12; justify: "center" }
            Prototype { CostumeCell { name: "costume"; active: false } }
        }
        ScrollList {
            name: "costumeSetView"
            active: false
            anchors.fill: parent
            list { name: "costumeSetList"; component: "CostumeSetList"; spacing: 18 }
            Prototype { CostumeSetRow { name: "set"; active: false } }
        }
        VStack {
            name: "thereIsNoItemText"
            anchors.centerIn: parent
            spacing: 12

            Icon { icon: "Resource.catItem"; size: 150; opacity: 0.5 }
            Caption { key: "ui.popup.inventory.empty" }
        }
        VStack {
            name: "thereIsNoCostumeText"
            active: false
            anchors.centerIn: parent
            spacing: 12

            Icon { icon: "Ui.costume"; size: 150; opacity: 0.5 }
            Caption { key: "ui.popup.inventory.noCostume" }
        }
    }
    PillButton { name: "confirmButton"; key: "ui.btn.ok"; components: ["PlayClickFx"] }
}
