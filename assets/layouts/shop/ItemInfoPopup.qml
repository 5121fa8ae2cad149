import kit

Popup {
    component: "ItemInfoPopup"
    tone: Theme.butter
    card.spacing: 24

    Box {
        justify: "center"
        Sunburst { size: 340 }
        InvenItemCell { name: "invenItem" }
    }
    Label { name: "messageText"; size: 38; color: Theme.softInk }
    PillButton { name: "dismissButton"; key: "ui.btn.ok"; minWidth: 360 }
}
