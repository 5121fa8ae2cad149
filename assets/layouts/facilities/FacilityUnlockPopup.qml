import kit
import "../shop"

Popup {
    component: "FacilityUnlockPopup"
    key: "ui.popup.unlockfacility.title"
    tone: Theme.sea
    card.spacing: 24

    Box {
        height: 420
        justify: "center"
        Sunburst { size: 510 }
        Bobbing { Icon { name: "facilityThumbnailIcon"; size: 408 } Sparkles {} }
    }
    Heading { name: "facilityNameText"; size: 60 }
    Label { name: "messageText"; size: 38; color: Theme.softInk }
    Inset {
        Gauge { id: savings; tone: Theme.gold; height: 60; bar.name: "savingsBar"; label.name: "savingsText" }
        HStack {
            visible: savings.bar.fill < 1
            spacing: 6
            minHeight: 60
            Icon { name: "leftTimeRoot"; icon: "Ui.clock"; size: 54 }
            Caption { name: "leftTimeTitleText"; lines: 1 }
            Label { name: "leftTimeText"; size: 38; lines: 1 }
        }
        Label { visible: savings.bar.fill >= 1; key: "ui.popup.unlockfacility.ready"; size: 38; minHeight: 60; color: "#3E9A49" }
    }
    CostButton {
        name: "UpgradeButton"
        component: "UpgradeButton"
        key: "ui.popup.unlockfacility.unlock"
        tone: Theme.go
        minWidth: 540
        minHeight: 156
    }
    Lock {
        name: "requestQuestComplete"
        minHeight: 156
        Label { key: "ui.popup.unlockfacility.requireQuest"; size: 36; grow: 1 }
    }
    VStack {
        name: "iapBanner"
        active: false
        spacing: 12
        Caption { key: "ui.popup.unlockfacility.offer" }
        OfferRow { name: "iapSuggestionItem"; component: "IAPSuggestionItem"; active: false }
        OfferRow { name: "iapSuggestionItem_CatBooster"; component: "IAPSuggestionItem"; active: false; tone: Theme.gold }
    }
}
