import kit

Popup {
    component: "MiniGameHelpPopup"
    key: "minigame.help.title"
    card.spacing: 24

    Icon { name: "helpImage"; size: 560 }
    Caption { name: "helpImageText" }
    Label { name: "helpMainText"; size: 38 }
}
