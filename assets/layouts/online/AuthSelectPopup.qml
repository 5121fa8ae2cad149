import kit

Popup {
    component: "AuthSelectPopup"
    key: "ui.settings.account"
    tone: Theme.sea

    Icon { icon: "Ui.island"; size: 210 }
    Label { name: "descriptionText"; key: "ui.popup.auth.desc"; size: 38 }
    Inset {
        HStack {
            VStack {
                grow: 1
                spacing: 0
                Caption { key: "ui.popup.auth.userId"; align: "start" }
                Label { name: "userIdText"; size: 34; lines: 1; align: "start" }
            }
            RoundButton { name: "copyUserIdButton"; icon: "Ui.copy" }
        }
    }
    ListRow {
        name: "linkToGooglePlayButton"
        widgets: "Button Image"

        Icon { icon: "Ui.link"; size: 96 }
        Label { key: "ui.popup.auth.gameAccount"; grow: 1; align: "start" }
        Tag { name: "isLinkedToGooglePlay"; key: "ui.popup.auth.linked"; color: Theme.go }
    }
    HStack {
        PillButton { name: "loadFromCloudButton"; key: "ui.btn.loadfromcloud"; icon: "Ui.cloudLoad"; tone: Theme.ad; grow: 1 }
        PillButton { name: "saveToCloudButton"; key: "ui.btn.savetocloud"; icon: "Ui.cloudSave"; grow: 1 }
    }
}
