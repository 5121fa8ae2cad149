import kit

WorldLabel {
    HStack {
        spacing: 12
        Icon { icon: "Price.Gold"; size: 108 }
        HudLabel { name: "amountText"; size: 108; color: "#FF9900"; outline: Theme.white }
        Sparkles {}
    }
}
