import kit

Layer {
    HStack {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 42 }
        spacing: 48
        Counter { icon: "Price.Gold"; text: "128.4K" }
        Counter { icon: "Price.Gem"; text: "75"; RoundButton { mark: "plus"; size: 66; tone: Theme.go } }
        Spacer {}
        RoundButton { icon: "Hud.settings" }
    }
    VStack {
        anchors { right: parent.right; top: parent.top; topMargin: 216; rightMargin: 36 }
        spacing: 42
        HudButton { icon: "Hud.quest"; label.text: "Quests"; Badge { text: "12" } }
        HudButton { icon: "Hud.shop"; label.text: "Shop"; Badge {} }
        HudButton { icon: "Hud.camera" }
    }
    Balloon { x: 120; y: 540; text: "Is that fish for me? It looks like it is for me." }
    Icon { x: 120; y: 300; size: 144; icon: "Ui.circle"; color: Theme.butter; fill: 0.7; fillTowards: "round" }
    Sheet {
        title: "Fishing Spot"
        tone: Theme.sea

        HStack {
            Portrait { icon: "Ui.fish"; size: 192; radius: 48 }
            VStack {
                grow: 1
                spacing: 12
                Heading { text: "Level 24"; align: "start" }
                Gauge { bar.fill: 0.04; text: "1/25"; tone: Theme.gold }
                Caption { text: "Next bonus: twice the gold"; align: "start" }
            }
        }
        CostButton { label.text: "Upgrade"; cost.text: "4.8K"; minWidth: 480 }
    }
}
