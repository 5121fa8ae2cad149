import kit

LuckyBoxScreen {
    component: "ShopLuckyBoxPopup"
    key: "shopItem.rare_lucky_box_01"

    Tag { name: "deliveryCatName"; color: Theme.butter; label.name: "deliveryCatNameText"; label.outline: "#B07A12" }
    Caption { key: "shopItem.rare_lucky_box_01.description" }
}
