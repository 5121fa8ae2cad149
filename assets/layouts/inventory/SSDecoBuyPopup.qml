// A super-special decoration that the player does not own yet: what it does, and a button that takes it.
import kit
import "../world"

Popup {
    component: "SSDecoBuyPopup"
    tone: Theme.superSpecial

    HStack {
        spacing: 24
        Inset { padding: 6; stretch: false; Icon { name: "decoItemIcon"; size: 192 } }
        Label { name: "messageText"; grow: 1; size: 38; align: "start" }
    }
    SSDecoEffectList {}
    Answers { cancel.key: "ui.btn.cancel"; confirm { key: "ui.SSDecoBuyPopup.take"; icon: "Ui.gift" } }
}
