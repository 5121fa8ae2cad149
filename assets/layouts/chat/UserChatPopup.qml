// The public chat. The lines are other players' words, drawn as they were typed.
import kit

Popup {
    id: chat
    component: "UserChatPopup"
    key: "ui.chat.title"
    tone: Theme.sea
    tall: true

    HStack {
        spacing: 24
        Tappable {
            name: "channelSelectOnButton"
            grow: 1
            across: true
            spacing: 12
            minHeight: 110
            paddingX: 36
            radius: Theme.round
            color: Theme.inset
            Icon { icon: "Hud.chat"; size: 66 }
            Label { name: "channelText"; grow: 1; size: 38; lines: 1; align: "start" }
            Glyph { mark: "down"; size: 42; color: Theme.softInk }
        }
        RoundButton { name: "openChatBannedUserWindowButton"; icon: "Ui.soundOff"; size: 110 }
    }
    Node { name: "channelSelectBaseObj"; height: 0 }

    Inset {
        grow: 1
        padding: 12
        ScrollList {
            name: "chatScrollbar"
            grow: 1
            spacing: 12
            list { name: "chatListParent"; paddingX: 12 }
            Prototype {
                Tappable {
                    name: "chatTemplateObj"
                    radius: 36
                    color: Theme.paper
                    paddingX: 30
                    paddingTop: 18; paddingBottom: 18
                    spacing: 6
                    Label { name: "senderText"; size: 34; lines: 1; align: "start"; color: Theme.sea }
                    Label { name: "chatText"; size: 38; align: "start"; color: Theme.ink; bold: false }
                }
            }
            Prototype {
                Tappable {
                    name: "chatAnnounceTemplateObj"
                    across: true
                    radius: 36
                    color: "#FFF1C9"
                    paddingX: 30
                    paddingTop: 18; paddingBottom: 18
                    spacing: 18
                    Icon { icon: "Ui.notice"; size: 60 }
                    Label { name: "chatText"; grow: 1; size: 36; align: "start"; color: Theme.ink }
                }
            }
        }
    }

    HStack {
        spacing: 18
        Node {
            grow: 1
            height: 114
            TextField { name: "inputField"; key: "ui.chat.hint"; limit: 128; counted: true; anchors.fill: parent }
            Tappable { name: "inputTextButton"; anchors.fill: parent; color: "transparent" }
        }
        RoundButton { name: "editChatButton"; icon: "Ui.edit"; size: 114 }
        PillButton { name: "sendChatButton"; key: "ui.chat.send"; icon: "Ui.send"; small: true; minHeight: 114 }
    }

    // Over the log: the channels, the menu on a player's line, and the muted players.
    Tappable {
        name: "channelBackButton"
        floating: true
        x: 0; y: 0; width: chat.card.width; height: chat.card.height
        color: "transparent"
    }
    Card {
        name: "channelObj"
        floating: true
        x: 60; y: 240; width: chat.card.width - 120
        spacing: 12
        Prototype {
            Tappable {
                name: "channelInfoTemplateObj"
                across: true
                minHeight: 110
                paddingX: 36
                spacing: 12
                radius: Theme.round
                color: Theme.inset
                Label { name: "channelText"; grow: 1; size: 38; lines: 1; align: "start" }
                Glyph { name: "selected"; mark: "check"; size: 48; color: Theme.go }
            }
        }
    }

    Tappable {
        name: "userInfoBackButton"
        floating: true
        x: 0; y: 0; width: chat.card.width; height: chat.card.height
        radius: 66
        color: Theme.dim
    }
    Card {
        name: "userInfoPopup"
        floating: true
        x: 90; y: 360; width: chat.card.width - 180
        spacing: 18
        Label { name: "userInfoNickname"; size: 42; lines: 1 }
        Tiles {
            columns: 2
            spacing: 18
            PillButton { name: "userInfoVisitButton"; key: "ui.chat.visit"; icon: "Hud.friend"; small: true; tone: Theme.go }
            PillButton { name: "userInfoFollowButton"; key: "ui.chat.follow"; icon: "Ui.addFriend"; small: true; tone: Theme.ad }
            PillButton { name: "userInfoReportButton"; key: "ui.chat.report"; icon: "Ui.report"; small: true; tone: Theme.danger }
            PillButton { name: "userInfoBanButton"; key: "ui.chat.mute"; icon: "Ui.soundOff"; small: true; tone: Theme.gold }
        }
    }

    Card {
        name: "chatBannedUserWindowBase"
        floating: true
        x: 0; y: 0; width: chat.card.width; height: chat.card.height
        paddingTop: 108
        HStack {
            justify: "start"
            RoundButton { name: "chatBannedUserWindowCloseButton"; mark: "left"; size: 96; tone: Theme.sea }
            Label { name: "chatBannedUserWindowTitle"; grow: 1; size: 42; lines: 1; align: "start" }
        }
        Caption { name: "noChatBannedUserText"; key: "ui.chat.bannedUserList.empty" }
        ScrollList {
            grow: 1
            list { name: "chatBannedUserListParent"; spacing: 12 }
            Prototype {
                HStack {
                    name: "chatBannedUserSlotTemplate"
                    component: "SNGBannedUserInfoContainer"
                    widgets: "Image"
                    radius: 36
                    color: Theme.inset
                    paddingX: 30
                    minHeight: 110
                    Label { name: "userInfoText"; grow: 1; size: 38; lines: 1; align: "start" }
                    PillButton { name: "unblockButton"; key: "ui.chat.unmute"; small: true; tone: Theme.go }
                }
            }
        }
    }
}
