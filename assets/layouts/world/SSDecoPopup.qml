import kit

Sheet {
    component: "SSDecoPopup"
    tone: Theme.superSpecial
    window.component: "CatPopupTitle"

    RoundButton { name: "screenShotButton"; icon: "Ui.camera"; x: -12; y: -30; floating: true }
    HStack {
        spacing: 24
        Inset { padding: 6; stretch: false; Icon { name: "decoItemIcon"; size: 192 } }
        Label { name: "decoItemDescText"; grow: 1; size: 38; align: "start" }
    }
    SSDecoEffectList {}
}
