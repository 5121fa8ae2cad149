import kit

Popup {
    component: "DecoItemCountPopup"
    tone: Theme.lilac

    DecoCell { name: "decoCraftItem"; component: "DecoCraftItem" }
    Caption { name: "recipeBuyText"; key: "ui.DecoItemCountPopup.recipe" }
    VStack {
        name: "craftCount"
        spacing: 12
        Caption { key: "ui.DecoItemCountPopup.howMany" }
        HStack {
            justify: "center"
            spacing: 18

            RoundButton { name: "minus10Button"; tone: Theme.quiet; HudLabel { text: "-10"; size: 38; anchors.centerIn: parent } }
            RoundButton { name: "minus1Button"; tone: Theme.quiet; mark: "minus" }
            Inset { minWidth: 210; paddingX: 24; paddingTop: 12; paddingBottom: 12; Label { name: "amountText"; size: 56 } }
            RoundButton { name: "plus1Button"; mark: "plus" }
            RoundButton { name: "plus10Button"; HudLabel { text: "+10"; size: 38; anchors.centerIn: parent } }
        }
    }
    Answers { cancel.key: "ui.btn.cancel"; confirm.key: "ui.DecoItemCountPopup.make" }
}
