import kit

LuckyBoxScreen {
    component: "ShopCostumeBoxPopup"
    key: "shopItem.costume_box_01"
    tone: Theme.lilac

    Tag { name: "setName"; color: Theme.lilac; label.name: "setNameText" }
    Caption { key: "shopItem.costume_box_01.description" }
}
