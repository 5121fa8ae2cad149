import kit

Sheet {
    component: "AirplanePopup"
    key: "ui.airplane.title"
    tone: Theme.ad
    window.component: "CatPopupTitle"

    RoundButton { name: "screenShotButton"; icon: "Ui.camera"; x: -12; y: -30; floating: true }
    Label { key: "ui.airplane.message"; size: 38 }
    Inset {
        across: true
        justify: "center"
        spacing: 24
        Icon { icon: "Hud.airplane"; size: 132 }
        Icon { icon: "Price.Gold"; size: 96 }
        Label { name: "goldText"; size: 72; lines: 1 }
    }
    HStack {
        justify: "center"
        spacing: 24
        CostButton { name: "useTicketButton"; key: "ui.btn.useTicket"; icon: "Resource.adTicket"; cost.name: "ticketText"; minWidth: 420 }
        PillButton { name: "watchAdButton"; key: "ui.btn.watchAd"; icon: "Ui.ad"; tone: Theme.ad; minWidth: 420 }
    }
}
