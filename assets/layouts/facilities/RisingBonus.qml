import kit

WorldLabel {
    height: 0

    HStack {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom }
        spacing: 12
        Icon { icon: "Price.Gold"; size: 108 }
        HudLabel { name: "amountText"; size: 108; color: "#FF9900"; outline: Theme.white }
        Sparkles {}
    }
}
