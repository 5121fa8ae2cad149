import kit

Popup {
    component: "NameEditPopup"
    key: "ui.nameedit.title"

    Tappable {
        name: "nameEditAreaButton"
        stretch: false
        Portrait { size: 288; color: Theme.white; picture.name: "portrait" }
        Icon { icon: "Ui.edit"; size: 96; anchors { right: parent.right; bottom: parent.bottom } }
    }
    TextField { name: "nameInputField"; key: "ui.nameedit.placeholder"; limit: 16; counted: true }
    Chip { name: "resourceGroup"; picture.name: "resourceImage"; label.name: "resourceText"; label.size: 46; minHeight: 96 }
    PillButton { name: "confirmButton"; key: "ui.btn.ok"; minWidth: 420 }
}
