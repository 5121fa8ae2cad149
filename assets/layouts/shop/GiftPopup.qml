import kit

Popup {
    component: "GiftPopup"
    key: "ui.popup.gift.title"
    tone: Theme.butter
    tall: true

    Caption { key: "ui.popup.gift.desc" }
    VStack {
        name: "noListLabel"
        active: false
        spacing: 18
        padding: 36
        Icon { icon: "Etc.gift"; size: 180; opacity: 0.5 }
        Caption { key: "ui.popup.gift.empty" }
    }
    ScrollList {
        spacing: 18
        list { name: "list"; component: "GiftList"; paddingX: 0 }
        Prototype { GiftRow { name: "giftRow" } }
    }
}
