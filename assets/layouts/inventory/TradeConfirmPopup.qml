import kit

Popup {
    component: "TradeConfirmPopup"
    key: "ui.tradePopup.tab.buy"

    Label { name: "messageText"; size: 42 }
    Inset {
        padding: 6
        ScrollList {
            name: "itemView"
            grow: 0
            height: Math.min(list.height, 690)
            columns: 3
            list { name: "itemList"; component: "InvenItemList"; justify: "center" }
            Prototype { InvenItemCell { name: "line" } }
        }
        ScrollList {
            name: "costumeView"
            active: false
            grow: 0
            height: Math.min(list.height, 690)
            list { name: "costumeList"; component: "CostumeItemList"; columns: 4; spacing: 12; justify: "center" }
            Prototype { CostumeCell { name: "costumeLine"; active: false } }
        }
    }
    Chip { picture.name: "priceImage"; label.name: "priceText"; label.size: 52; minHeight: 110; paddingX: 42 }
    Answers { cancel.key: "ui.btn.cancel"; confirm.key: "ui.btn.ok" }
}
