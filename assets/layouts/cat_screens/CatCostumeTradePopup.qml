// Handing costume parts to a cat from the inventory, or taking them back.
import kit

Popup {
    component: "CatCostumeTradePopup"
    key: "ui.popup.catcostumetrade.title"
    tall: true

    TabBar {
        Tab { name: "giveTab"; component: "TabButton"; key: "ui.catcostumetrade.give"; icon: "Ui.gift" }
        Tab { name: "receiveTab"; component: "TabButton"; key: "ui.catcostumetrade.receive"; icon: "Ui.undo" }
    }
    CostumeTabs { name: "categoryTabs" }
    Box {
        grow: 1
        ScrollList {
            name: "costumeNormalView"
            anchors.fill: parent
            list { name: "costumeNormalList"; component: "CostumeItemList"; columns: 4; spacing: 12 }
            Prototype { CostumeCell { name: "costume"; active: false } }
        }
        ScrollList {
            name: "costumeSetView"
            active: false
            anchors.fill: parent
            list { name: "costumeSetList"; component: "CostumeSetList"; spacing: 18 }
            Prototype { CostumeSetRow { name: "set"; active: false } }
        }
        Label { name: "noCostumeText"; active: false; key: "ui.catcostumetrade.nocostume"; size: 40; color: Theme.softInk; anchors.centerIn: parent; width: 800 }
    }
    PillButton { name: "OkButton"; components: ["PlayClickFx"]; label.name: "confirmButtonText"; key: "ui.btn.ok" }
}
