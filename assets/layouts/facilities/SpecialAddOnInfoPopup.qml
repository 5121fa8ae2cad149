import kit

Popup {
    component: "SpecialAddOnInfoPopup"
    key: "facilityUpgradePopup.addOns"
    tone: Theme.sea

    Label { key: "ui.specialAddOnInfo.desc"; size: 40 }
    HStack {
        name: "bonusTexts"

        Repeater {
            model: 3
            Inset {
                name: "step" + index
                grow: 1
                HStack { spacing: -18; Repeater { model: index + 1; Icon { icon: "Ui.star"; size: 78 } } }
                Caption { name: "stepLevel" }
                Gain { icon: "Price.Gold"; label.name: "stepBonus"; label.size: 46 }
            }
        }
    }
}
