import kit

Popup {
    component: "AddItemPopup"
    title: "Add item"

    Caption { name: "modeText"; text: "Inventory item" }
    TextField { name: "idInputField"; hint.text: "key"; limit: 80 }
    TextField { name: "countInputField"; hint.text: "count"; limit: 12 }
    PillButton { name: "okButton"; text: "OK" }
}
