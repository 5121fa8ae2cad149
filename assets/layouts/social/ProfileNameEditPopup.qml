import kit

Popup {
    component: "ProfileNameEditPopup"
    key: "ui.sng.nickname.title"

    Caption { key: "ui.sng.nickname.hint" }
    Tappable {
        name: "nameEditAreaButton"
        TextField { name: "nameInputField"; key: "ui.sng.nickname.placeholder"; limit: 12; counted: true }
    }
    Chip { name: "resourceGroup"; picture.name: "resourceImage"; label.name: "resourceText"; label.size: 46; minHeight: 96 }
    PillButton { name: "confirmButton"; key: "ui.btn.ok"; minWidth: 420 }
}
