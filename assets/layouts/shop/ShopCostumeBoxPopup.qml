import kit

LuckyBoxScreen {
    component: "ShopCostumeBoxPopup"
    key: "shopItem.costume_box_01"
    tone: Theme.lilac

    HStack {
        justify: "center"
        spacing: 12
        Tag { name: "setName"; color: Theme.lilac; label.name: "setNameText" }
        // The costume book, at the parts that the star pays.
        RoundButton { name: "costumeBookButton"; icon: "Ui.book"; size: 84 }
    }
    Caption { key: "shopItem.costume_box_01.description" }
}
