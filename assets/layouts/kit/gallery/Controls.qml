import kit

Popup {
    title: "The Kit"
    tall: true

    TabBar {
        name: "tabs"
        widgets: "ToggleGroup"
        Tab { name: "catsTab"; widgets: "Toggle"; text: "Cats"; icon: "Ui.cat"; checked: true }
        Tab { name: "hatsTab"; widgets: "Toggle"; text: "Hats"; icon: "Ui.costume" }
        Tab { name: "toysTab"; widgets: "Toggle"; text: "Toys" }
    }
    HStack {
        Switch { name: "music"; checked: true }
        Switch { name: "sound" }
        SliderBar { name: "volume"; grow: 1; value: 0.6 }
    }
    HStack {
        TextField { name: "nameField"; grow: 1; limit: 12; hint.text: "Name your cat" }
        CheckBox { name: "agree"; text: "Purr"; checked: true }
    }
    HStack {
        Gauge { grow: 1; bar.fill: 0.7; text: "7/10" }
        Chip { icon: "Ui.clock"; text: "02:14" }
        Tag { text: "New" }
    }
    Tiles {
        ItemCell { icon: "Price.Gem"; text: "x25" }
        ItemCell { icon: "Price.Churu"; text: "x3"; color: Theme.rare; label.color: Theme.white }
        ItemCell { icon: "Ui.gift"; text: "Gift"; Badge {} }
        ItemCell { icon: "Ui.cat"; text: "???"; picture.silhouette: true }
    }
    ScrollList {
        Repeater {
            model: ["Fishing spot", "A very long name that has to wrap", "釣り場 · 낚시터 · Рыбалка", "ที่ตกปลา · मछली", "Boat", "Last"]
            ListRow {
                name: "row" + index
                Portrait { icon: "Ui.fish"; size: 120 }
                VStack {
                    grow: 1
                    spacing: 0
                    Label { name: "nameText"; text: modelData; align: "start" }
                    Caption { text: "Level " + (index + 1); align: "start" }
                }
                CostButton { name: "buy"; cost.text: "1.2K"; minWidth: 240; minHeight: 108 }
            }
        }
    }
    HStack {
        RoundButton { mark: "minus" }
        PillButton { text: "Double"; icon: "Ui.ad"; tone: Theme.ad }
        PillButton { text: "Off"; small: true; available: false }
        RoundButton { icon: "Ui.camera" }
    }
}
