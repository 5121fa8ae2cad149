import kit

Popup {
    component: "OfflineRewardPopup"
    tone: Theme.gold

    VStack {
        name: "goldWindow"

        Node {
            stretch: false
            width: 300
            height: 270
            Sunburst { size: 390 }
            Icon { icon: "Shop.gold_large"; size: 300; anchors.centerIn: parent }
            Sparkles {}
        }
        Chip { icon: "Price.Gold"; minHeight: 120; paddingX: 48; picture.size: 90; label { name: "incomeText"; size: 72 } }
        Label { name: "goldMessageText"; size: 38 }
        Caption { name: "goldCountsText"; key: "ui.popup.offlinereward.counts" }
    }
    HStack {
        paddingX: 24
        paddingTop: 24
        spacing: 18

        Icon { icon: "Ui.sleep"; size: 72 }
        Gauge {
            name: "timeProgress"
            component: "ProgressGauge"
            grow: 1
            tone: Theme.lilac
            bar.name: "progressImage"
            Icon { name: "timeArrow"; floating: true; icon: "Ui.arrowDown"; size: 54; x: -27; y: -54 }
        }
        Caption { key: "ui.popup.offlinereward.limit"; lines: 1 }
    }
    Inset {
        spacing: 18

        HStack {
            spacing: 12
            Label { key: "ui.popup.offlinereward.double"; size: 42; lines: 1 }
            Icon { icon: "Price.Gold"; size: 66 }
            Label { name: "doubleIncomeText"; size: 50; lines: 1; color: "#D98A00" }
        }
        HStack {
            spacing: 18
            PillButton { name: "getDoubleRewardButton"; key: "ui.btn.watchAd"; icon: "Ui.ad"; tone: Theme.ad; grow: 1; paddingX: 24 }
            PillButton { name: "useTicketButton"; active: false; key: "ui.btn.useTicket"; icon: "Resource.adTicket"; tone: Theme.gems; grow: 1; paddingX: 24 }
        }
    }
    PillButton { name: "getGoldAndCloseButton"; key: "ui.btn.get"; minWidth: 420 }
}
