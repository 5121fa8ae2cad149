import kit

Popup {
    component: "UserChatEditPopup"
    key: "ui.chat.title"
    tone: Theme.sea

    Node {
        height: 240
        TextField { name: "nameInputField"; key: "ui.chat.hint"; limit: 128; counted: true; wraps: true; anchors.fill: parent }
        Tappable { name: "nameEditAreaButton"; anchors.fill: parent; color: "transparent" }
    }
    Answers { cancel.key: "ui.btn.cancel"; confirm.key: "ui.btn.ok" }
}
