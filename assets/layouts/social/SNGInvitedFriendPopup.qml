// The players whom the player invited, how many cats each has, and the gems for each who reached five.
import kit

Popup {
    component: "SNGInvitedFriendPopup"
    key: "ui.SNGInvitedFriendPopup.title"
    tall: true

    HStack {
        spacing: 18
        Chip { icon: "Ui.friends"; label.name: "invitedFriendCountText" }
        Chip { icon: "Ui.gift"; label.name: "getRewardCountText" }
        Spacer {}
        Icon { name: "completedIcon"; icon: "Ui.trophy"; size: 84; active: false }
    }
    Caption { key: "ui.SNGInvitedFriendPopup.desc"; align: "start"; lines: 3 }
    Label { name: "emptyDesc"; key: "ui.SNGInvitedFriendPopup.empty"; active: false; size: 38; color: Theme.softInk; minHeight: 240 }
    ScrollList {
        spacing: 12
        list.name: "invitedFriendList"
        Prototype {
            ListRow {
                name: "invitedFriendInfoIcon"
                active: false
                spacing: 18

                // The cats go under the name, so that a long name keeps its size beside the remove button.
                VStack {
                    grow: 1
                    spacing: 3
                    align: "start"
                    Label { name: "nicknameText"; size: 40; lines: 1; align: "start" }
                    HStack {
                        spacing: 12
                        justify: "start"
                        Caption { name: "snsIdText"; lines: 1; align: "start" }
                        Chip { name: "catBase"; icon: "Ui.cat"; label.name: "catCountText"; minHeight: 60; picture.size: 42; label.size: 34 }
                    }
                }
                Tappable {
                    name: "rewardBtn"
                    component: "RewardViewer"
                    widgets: "Button Image"
                    width: 150
                    height: 150
                    justify: "center"
                    radius: 42
                    lip: 8
                    color: available ? Theme.gold : Theme.off

                    Icon { name: "rewardIcon"; size: 90 }
                    HudLabel { name: "rewardAmount"; size: 34; lines: 1 }
                    Node {
                        name: "BtnImage"
                        anchors.fill: parent
                        Sparkles { name: "OkButton"; active: false }
                        Badge { name: "Finished"; active: false; anchors { right: parent.right; top: parent.top } }
                    }
                    Icon { name: "completedIcon"; active: false; icon: "Ui.check"; size: 84; anchors.centerIn: parent }
                }
                RoundButton { name: "CloseButton"; icon: "Ui.trash"; size: 96; active: false }
            }
        }
        Prototype {
            ListRow {
                name: "invitedFriendErrorIcon"
                active: false
                spacing: 18
                Icon { icon: "Ui.alert"; size: 72 }
                Label { name: "snsIdText"; grow: 1; size: 36; lines: 3; align: "start" }
                RoundButton { name: "CloseButton"; icon: "Ui.trash"; size: 96 }
            }
        }
    }
    PillButton { name: "InviteButton"; key: "ui.SNGInvitedFriendPopup.how"; icon: "Ui.question"; tone: Theme.sea; minWidth: 420 }
}
