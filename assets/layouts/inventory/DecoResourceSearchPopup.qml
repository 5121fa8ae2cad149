import kit

Popup {
    component: "DecoResourceSearchPopup"
    key: "ui.decoResourceSearchPopup.title"
    tone: Theme.sea
    card.spacing: 18

    Caption { key: "ui.decoResourceSearchPopup.hint" }
    SearchSlot { name: "searchSlot0" }
    SearchSlot { name: "searchSlot1" }
    PillButton { name: "resetAllButton"; text: "Reset (dev)"; small: true; tone: Theme.danger }
}
