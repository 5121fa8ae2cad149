import kit

Popup {
    component: "ProfileMessageEditPopup"
    key: "ui.sng.message.title"

    Tappable {
        name: "nameEditAreaButton"
        // Room for the whole message in every language: 80 characters of Japanese take six lines.
        TextField { name: "nameInputField"; key: "ui.sng.message.placeholder"; limit: 80; counted: true; wraps: true; height: 380 }
    }
    PillButton { name: "confirmButton"; key: "ui.btn.ok"; minWidth: 420 }
}
