import kit

Popup {
    component: "OfflineGiftPopup"
    key: "ui.popup.offlinegift.title"

    Icon { icon: "Ui.gift"; size: 192 }
    Label { key: "ui.popup.offlinegift.message"; size: 42 }
    Inset {
        name: "itemGroup"
        padding: 12

        ScrollList {
            id: gifts
            grow: 0
            height: Math.min(list.height, 690)
            columns: 3
            list { name: "itemList"; component: "InvenItemList"; paddingTop: 24; justify: "center" }
            Prototype { InvenItemCell { name: "gift" } }
        }
    }
    Chip { name: "goldGroup"; icon: "Price.Gold"; minHeight: 108; paddingX: 42; picture.size: 84; label { name: "goldText"; size: 60 } }
    PillButton { name: "dismissButton"; key: "ui.btn.ok"; minWidth: 420 }
}
