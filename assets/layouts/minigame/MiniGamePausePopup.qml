import kit

Popup {
    component: "MiniGamePausePopup"
    key: "minigame.catch.paused"
    closable: false
    card.spacing: 30

    Icon { icon: "Ui.pause"; size: 160; color: Theme.sea }
    Caption { key: "minigame.pause.msg" }
    HStack {
        spacing: 24
        PillButton { name: "exitButton"; key: "minigame.pause.exit"; icon: "Ui.exit"; tone: Theme.danger }
        PillButton { name: "continueButton"; key: "minigame.catch.resume"; icon: "Ui.play"; tone: Theme.go }
    }
}
