import kit

ListRow {
    component: "DecoPresetItem"
    padding: 18
    spacing: 18
    color: Theme.white

    Box {
        width: 120
        height: 120
        justify: "center"
        radius: 36
        color: Theme.inset
        Icon { icon: "Hud.preset"; size: 84 }
    }
    VStack {
        grow: 1
        spacing: 12
        HStack {
            spacing: 12
            Label { name: "nameText"; grow: 1; size: 42; lines: 1; align: "start" }
            Chip { icon: "Ui.island"; label.name: "decoCostText"; minHeight: 60; picture.size: 42; label.size: 34 }
        }
        HStack {
            justify: "end"
            spacing: 12
            RoundButton { name: "deleteButton"; icon: "Ui.trash"; size: 96 }
            PillButton { name: "saveButton"; key: "ui.decoPreset.save"; icon: "Ui.cloudSave"; small: true; grow: 1 }
            PillButton { name: "loadButton"; key: "ui.decoPreset.load"; icon: "Ui.cloudLoad"; tone: Theme.sea; small: true; grow: 1 }
        }
    }

    Box {
        name: "lockCover"
        anchors.fill: parent
        across: true
        justify: "center"
        spacing: 24
        radius: 42
        color: Theme.inset
        solid: true
        Icon { icon: "Ui.lock"; size: 84 }
        CostButton { name: "unlockButton"; icon: "Price.Gem"; tone: Theme.gems; minHeight: 114; minWidth: 240 }
    }
}
