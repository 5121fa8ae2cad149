import kit

Popup {
    component: "RefreshSeasonQuestPopup"
    key: "ui.RefreshSeasonQuestPopup.title"
    tone: Theme.lilac

    Label { name: "messageText"; size: 40; minHeight: 120 }
    HStack {
        spacing: 12
        justify: "center"
        Icon { icon: "Ui.clock"; size: 56 }
        Label { name: "nextQuestCoolDownTimer"; component: "CooldownTimer"; size: 40; bold: true; lines: 1 }
    }
    Inset {
        across: true
        spacing: 18
        padding: 24

        Icon { icon: "Resource.sandGlass"; size: 110 }
        VStack {
            grow: 1
            spacing: 0
            Caption { key: "ui.RefreshSeasonQuestPopup.have"; align: "start" }
            Label { name: "sandGlassCount"; size: 56; bold: true; align: "start" }
        }
        PillButton { name: "buySandGlass"; key: "ui.RefreshSeasonQuestPopup.buy"; icon: "Price.Gem"; tone: Theme.gems; small: true }
    }
    Chip { name: "resourceGroup"; picture.name: "resourceImage"; label.name: "resourceText"; label.size: 46; minHeight: 96 }
    Answers { cancel.key: "ui.btn.cancel"; confirm.key: "ui.RefreshSeasonQuestPopup.use" }
}
