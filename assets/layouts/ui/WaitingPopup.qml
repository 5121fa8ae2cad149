import kit

Backdrop {
    component: "Popup"
    fields: ({ preventClose: true, openSfx: "None" })
    blurs: false

    Box {
        name: "window"
        anchors.centerIn: parent

        Card {
            name: "card"
            minWidth: 480
            padding: 48

            Icon { name: "spinner"; component: "LoadingSpinner"; icon: "Ui.spinner"; size: 150 }
            Label { key: "ui.popup.waiting" }
        }
    }
}
