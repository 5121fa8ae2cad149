import kit

Popup {
    component: "ConfirmPopup"
    key: "ui.popup.title.check"

    Label { name: "messageText"; size: 42; minHeight: 180; balanced: true }
    Chip { name: "resourceGroup"; picture.name: "resourceImage"; label.name: "resourceText"; label.size: 46; minHeight: 96 }
    Answers { cancel.key: "ui.btn.cancel"; confirm.key: "ui.btn.ok" }
}
