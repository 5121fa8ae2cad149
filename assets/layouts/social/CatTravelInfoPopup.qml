import kit

Popup {
    component: "CatTravelInfoPopup"
    key: "ui.travel.info.title"
    tone: Theme.sea
    card.spacing: 18

    component Point: HStack {
        property alias icon: picture.icon
        property alias label: text
        spacing: 18
        Icon { id: picture; size: 96 }
        Label { id: text; grow: 1; size: 36; align: "start" }
    }

    Point { icon: "Guest.travel"; label.name: "travelText" }
    Point { icon: "Ui.heart"; label.key: "ui.travel.info.meet" }
    Point { icon: "Ui.gift"; label.key: "ui.travel.info.home" }
    Point { icon: "Ui.clock"; label.name: "restText" }
    PillButton { name: "okButton"; key: "ui.btn.ok"; minWidth: 420 }
}
