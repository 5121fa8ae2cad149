import kit

Popup {
    component: "AddChatEditPopup"
    key: "ui.catinfopopup.addChat.title"
    tone: Theme.sea

    // Three lines: 40 characters of Japanese need them all.
    Node {
        height: 240
        TextField { name: "nameInputField"; key: "ui.catinfopopup.addChat.hint"; limit: 40; counted: true; wraps: true; anchors.fill: parent }
        Tappable { name: "nameEditAreaButton"; anchors.fill: parent; color: "transparent" }
    }
    Answers { cancel.key: "ui.btn.cancel"; confirm.key: "ui.btn.ok" }
}
