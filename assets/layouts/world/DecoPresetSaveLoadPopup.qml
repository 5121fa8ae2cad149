import kit

Popup {
    component: "DecoPresetSaveLoadPopup"
    key: "ui.decoEdit.presets"
    tone: Theme.mint

    Label { name: "messageText"; size: 38; minHeight: 120 }
    Inset {
        padding: 18
        paddingX: 24
        across: true
        spacing: 18
        Icon { icon: "Hud.preset"; size: 96 }
        VStack {
            grow: 1
            spacing: 6
            Label { name: "presetNameText"; size: 42; lines: 1; align: "start" }
            HStack {
                justify: "start"
                Chip { icon: "Ui.island"; label.name: "costText"; minHeight: 60; picture.size: 42; label.size: 34; color: Theme.white }
            }
        }
    }
    HStack {
        name: "saveGroup"
        spacing: 12
        TextField { name: "nameInputField"; key: "ui.decoPreset.name"; limit: 20; grow: 1 }
        RoundButton { name: "nameEditButton"; icon: "Ui.edit"; size: 108 }
    }
    Caption { name: "loadGroup"; key: "ui.decoPreset.loadHint" }
    Answers { cancel.key: "ui.btn.cancel"; confirm.key: "ui.btn.ok" }
}
