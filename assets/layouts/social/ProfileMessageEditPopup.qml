import kit

Popup {
    component: "ProfileMessageEditPopup"
    key: "ui.sng.message.title"

    Tappable {
        name: "nameEditAreaButton"
        TextField { name: "nameInputField"; key: "ui.sng.message.placeholder"; limit: 80; wraps: true }
    }
    PillButton { name: "confirmButton"; key: "ui.btn.ok"; minWidth: 420 }
}
