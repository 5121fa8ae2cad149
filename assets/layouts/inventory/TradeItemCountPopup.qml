import kit

Popup {
    component: "TradeItemCountPopup"
    key: "ui.tradePopup.tab.buy"

    InvenItemCell { name: "item" }
    CostumeCell { name: "costumeItem" }
    Label { key: "ui.tradePopup.howMany"; size: 38; color: Theme.softInk }
    HStack {
        justify: "center"
        spacing: 18

        RoundButton { name: "minus10Button"; tone: Theme.quiet; size: 114; HudLabel { text: "-10"; size: 38; anchors.centerIn: parent } }
        RoundButton { name: "minus1Button"; tone: Theme.quiet; mark: "minus" }
        Inset { minWidth: 210; paddingX: 24; paddingTop: 12; paddingBottom: 12; Label { name: "amountText"; size: 56 } }
        RoundButton { name: "plus1Button"; mark: "plus" }
        RoundButton { name: "plus10Button"; size: 114; HudLabel { text: "+10"; size: 38; anchors.centerIn: parent } }
    }
    Answers { cancel.key: "ui.btn.cancel"; confirm.key: "ui.btn.ok" }
}
