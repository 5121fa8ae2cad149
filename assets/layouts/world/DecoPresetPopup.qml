import kit

Popup {
    component: "DecoPresetPopup"
    key: "ui.decoEdit.presets"
    tone: Theme.mint
    tall: true

    Caption { key: "ui.decoPreset.hint" }
    ScrollList {
        spacing: 12
        list { name: "decoPresetList"; component: "DecoPresetList"; paddingX: 0 }
        Prototype { DecoPresetRow { name: "decoPresetRow" } }
    }
}
