import kit

Popup {
    component: "InputFieldPopup"

    TextField { name: "inputField"; limit: 80 }
    Answers { cancel.key: "ui.btn.cancel"; confirm.key: "ui.btn.ok" }
}
