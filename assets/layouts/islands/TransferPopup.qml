import kit

Popup {
    component: "TransferPopup"
    key: "ui.popup.transferisland.title"
    tone: Theme.sea
    card.spacing: 24

    Box {
        height: 444
        justify: "center"
        Sunburst { size: 540 }
        Bobbing { Icon { name: "nextIslandThumbnail"; width: 660; height: 444 } Sparkles {} }
    }
    Heading { name: "nextIslandText"; size: 60 }
    Label { name: "transferDescMainText"; size: 38 }
    Inset {
        Perk { icon: "Ui.hammer"; label { name: "transferDescSubText0"; size: 38 } }
        Perk { icon: "Ui.home"; label { name: "transferDescSubText1"; size: 38 } }
    }
    Caption { name: "afterTransferText"; key: "ui.popup.transferisland.confirm" }
    Answers { cancel.key: "ui.btn.later"; confirm.key: "ui.popup.transferisland.go"; confirm.icon: "Ui.boat" }
}
