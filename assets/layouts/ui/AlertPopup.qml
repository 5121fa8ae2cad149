import kit

Popup {
    component: "DialogPopup"
    key: "ui.popup.title.notice"

    Label { name: "messageText"; size: 42; minHeight: 180; balanced: true }
    PillButton { name: "dismissButton"; label.name: "closeButtonText"; key: "ui.btn.ok" }
}
