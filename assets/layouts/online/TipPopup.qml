import kit

Popup {
    component: "TipPopup"
    key: "ui.settings.tips"
    tone: Theme.sea

    Icon { name: "tipImage"; size: 660; radius: 48 }
    Label { name: "messageText"; size: 40; height: 168 }
    HStack {
        spacing: 48
        RoundButton { name: "prevButton"; mark: "left" }
        Chip { label.name: "pageText"; minWidth: 210 }
        RoundButton { name: "nextButton"; mark: "right" }
    }
}
