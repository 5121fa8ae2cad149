import kit

Popup {
    // What is on offer, beside the picture.
    property alias prize: prize.data
    property alias icon: picture.icon

    component: "AdConfirmPopup"
    tone: Theme.ad

    VStack {
        id: prize
        Icon { id: picture; icon: "Resource.adTicket"; size: 240 }
    }
    Label { name: "messageText"; size: 42 }
    HStack {
        Caption { key: "ui.AdConfirmPopup.owned" }
        Chip { icon: "Resource.adTicket"; label.name: "adTicketCount" }
    }
    HStack {
        PillButton { name: "watchAdButton"; key: "ui.btn.watchAd"; icon: "Ui.ad"; tone: Theme.ad; grow: 1; maxWidth: 480 }
        PillButton {
            name: "confirmButton"
            label.name: "confirmButtonText"
            grow: 1
            maxWidth: 480
            paddingX: 24

            HStack {
                name: "resourceGroup"
                spacing: 0
                Icon { name: "resourceImage"; size: 66 }
                HudLabel { name: "resourceText"; size: 42 }
            }
        }
    }
}
