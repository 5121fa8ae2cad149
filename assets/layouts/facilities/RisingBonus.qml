import kit

WorldLabel {
    standsAside: false
    height: 0

    HStack {
        anchors.centerIn: parent
        spacing: 12
        Icon { icon: "Price.Gold"; size: 108 }
        HudLabel { name: "amountText"; size: 108; color: "#FF9900"; outline: Theme.white }
        Sparkles {}
    }
}
