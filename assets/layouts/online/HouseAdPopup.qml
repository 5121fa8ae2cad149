import kit

Popup {
    component: "HouseAdPopup"
    key: "ui.houseAd.title"
    tone: Theme.ad
    closable: false

    Icon { name: "adImage"; size: 660; radius: 48 }
    Label { name: "messageText"; size: 40; height: 168 }
    Gauge { bar.name: "timerBar"; label.name: "timerText"; tone: Theme.ad; height: 66 }
    PillButton { name: "adCloseButton"; key: "ui.houseAd.collect"; icon: "Ui.gift" }
}
