// A player who invited this one by a link, offered to follow.
import kit

Popup {
    component: "ConfirmFollowPopup"
    key: "ui.sng.confirmFollow.title"

    Label { name: "messageText"; key: "ui.sng.confirmFollow.msg"; size: 38; lines: 3 }
    Inset {
        HStack {
            spacing: 18
            FriendRow { name: "friendIcon"; width: 150; minHeight: 0; padding: 0; color: "transparent"; edgeWidth: 0; lip: 0 }
            VStack {
                grow: 1
                align: "start"
                Label { name: "nickNameText"; size: 40; lines: 1; align: "start" }
                Caption { name: "snsIdText"; lines: 1; align: "start" }
            }
        }
    }
    HStack {
        PillButton { name: "cancelButton"; key: "ui.btn.cancel"; tone: Theme.quiet; grow: 1 }
        PillButton { name: "confirmButton"; label.name: "confirmButtonText"; icon: "Ui.addFriend"; grow: 1 }
    }
}
