import kit

Popup {
    component: "MiniGameGameOverPopup"
    key: "minigame.catch.gameover"
    closable: false
    // It stays until the player goes on or leaves.
    fields: ({ preventClose: true })
    card.spacing: 24

    component Score: VStack {
        property alias key: caption.key
        property alias valueName: value.name
        spacing: 0
        grow: 1
        Caption { id: caption }
        Label { id: value; size: 64; bold: true }
    }

    Inset {
        HStack {
            Score { key: "minigame.gameover.score"; valueName: "scoreText" }
            Score { key: "minigame.catch.best"; valueName: "highScoreText" }
            Score { key: "minigame.gameover.total"; valueName: "totalScoreText" }
        }
    }
    MiniGameQuestRow { name: "nextRewardItem" }
    VStack {
        spacing: 18
        PillButton { name: "continueButton"; key: "minigame.gameover.continue"; icon: "Ui.ad"; tone: Theme.ad }
        PillButton { name: "useAdTicketButton"; key: "minigame.gameover.continueTicket"; icon: "Resource.adTicket"; tone: Theme.gold }
        PillButton { name: "exitButton"; key: "minigame.pause.exit"; icon: "Ui.exit"; tone: Theme.off }
    }
}
