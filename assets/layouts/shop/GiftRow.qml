import kit

ListRow {
    component: "GiftItem"
    widgets: "Button Image"
    padding: 18
    spacing: 18
    color: Theme.white
    edge: Theme.butter
    edgeWidth: 5

    Box {
        width: 132
        height: 132
        justify: "center"
        radius: 36
        color: Theme.inset
        Icon { name: "icon"; size: 108 }
    }
    Label { name: "titleText"; grow: 1; size: 40; lines: 2; align: "start" }
    PillButton { name: "collectButton"; key: "ui.popup.gift.receive"; icon: "Etc.gift"; small: true }
}
