import kit

WorldLabel {
    standsAside: false
    paddingBottom: 24

    HStack {
        spacing: 9
        Icon { icon: "Price.Gold"; size: 72 }
        HudLabel { name: "amountText"; size: 60; color: "#FFE9A8" }
    }
}
