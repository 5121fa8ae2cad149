import kit

Popup {
    component: "InviteFriendConfirmPopup"
    ribbon.label.name: "titleText"

    Label { name: "descText"; size: 38; lines: 8 }
    PillButton { name: "InviteButton"; key: "ui.btn.ok"; minWidth: 420 }
}
