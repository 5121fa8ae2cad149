import kit

Popup {
    component: "SNGBannedUserListPopup"
    key: "ui.sng.banList.title"
    tall: true

    Caption { name: "noBannedUser"; key: "ui.sng.noBannedUser"; active: false }
    ScrollList {
        spacing: 12
        list { name: "bannedUserList"; component: "FriendInfoContainerList" }
        Prototype {
            ListRow {
                name: "bannedUser"
                component: "FriendInfoContainer"
                spacing: 24
                FriendRow { name: "friendIcon"; width: 150; minHeight: 0; padding: 0; color: "transparent"; edgeWidth: 0; lip: 0 }
                VStack {
                    grow: 1
                    Label { name: "nickNameText"; size: 40; align: "start"; lines: 1 }
                    // Two lines, so that a long "friend code" word beside a long button keeps a readable size.
                    Label { name: "snsIdText"; size: 30; align: "start"; lines: 2; color: Theme.softInk }
                }
                PillButton { name: "removeBanButton"; key: "ui.sng.removeBan"; small: true; tone: Theme.quiet }
            }
        }
    }
}
