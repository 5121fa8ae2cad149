import kit

Popup {
    component: "SNGFriendListPopup"
    key: "ui.sng.friendList.title"
    tall: true

    component Page: VStack {
        grow: 1
        spacing: 18
    }
    // The icon stands over the label, so that the label has the tab's whole width: "Followers" is a long
    // word in many languages.
    component ListTab: Tab {
        component: "TabButton"
        across: false
        minWidth: 0
        paddingX: 6
        paddingTop: 6
        spacing: 0
        picture.size: 54
        label.size: 34
        label.lines: 2
    }
    component Players: ScrollList {
        spacing: 12
        Prototype { FriendRow {} }
    }

    HStack {
        paddingX: 12
        Label { name: "mySnsIDText"; grow: 1; align: "start"; size: 36; lines: 1 }
        PillButton { name: "idCopyButton"; key: "ui.sng.copyCode"; icon: "Ui.copy"; small: true; tone: Theme.quiet }
    }
    TabBar {
        ListTab { name: "tabFollow"; key: "ui.sng.follow"; icon: "Ui.heart" }
        ListTab { name: "tabFollower"; key: "ui.sng.follower"; icon: "Ui.friends" }
        ListTab { name: "tabVisitor"; key: "ui.sng.visit"; icon: "Ui.home" }
        ListTab { name: "tabFind"; key: "ui.sng.findFriend"; icon: "Ui.search" }
    }

    Page {
        name: "followBase"
        HStack {
            paddingX: 12
            Chip { icon: "Ui.heart"; label.name: "textFollowFriendCount" }
            Spacer {}
            PillButton { name: "banListButton"; key: "ui.sng.banList"; icon: "Ui.block"; small: true; tone: Theme.quiet }
        }
        Players { list { name: "followList"; component: "FriendIconList" } }
        Inset {
            name: "inviteFriendPopupButton"
            widgets: "Button Image"
            solid: true
            active: false
            HStack {
                Icon { icon: "Ui.gift"; size: 84 }
                VStack {
                    grow: 1
                    Caption { name: "textInviteFriendDesc"; align: "start" }
                    Label { name: "textInvitedFriendCount"; size: 36; align: "start" }
                }
            }
        }
    }
    Page {
        name: "followerBase"
        active: false
        HStack {
            paddingX: 12
            Chip { icon: "Ui.friends"; label.name: "textFollowerFriendCount" }
            Spacer {}
        }
        Players { list { name: "followerList"; component: "FriendIconList" } }
    }
    Page {
        name: "visitorBase"
        active: false
        HStack {
            paddingX: 12
            Label { key: "ui.sng.todayContribution"; size: 36; grow: 1; align: "start"; lines: 1 }
            Chip { icon: "Ui.star"; label.name: "todayContributionPointText" }
            RoundButton { name: "contributionPointButton"; icon: "Ui.question"; size: 96 }
        }
        ScrollList {
            list.name: "visitorList"
            Prototype {
                Label { name: "dateSepObject"; size: 34; color: Theme.softInk; active: false }
            }
            Prototype {
                ListRow {
                    name: "userInfoObject"
                    widgets: "Button Image"
                    active: false
                    spacing: 24
                    Box {
                        name: "thumbnailBox"
                        width: 120
                        height: 120
                        radius: Theme.round
                        color: Theme.inset
                        edge: Theme.edge
                        edgeWidth: 5
                        Icon { icon: "Ui.portrait"; size: 84; anchors.centerIn: parent; color: Theme.edge }
                        Icon { name: "userThumbnail"; active: false; anchors { fill: parent; margins: 5 } fit: "cover"; radius: 55 }
                    }
                    Label { name: "visitorName"; grow: 1; align: "start"; size: 40; lines: 1 }
                    Chip { icon: "Ui.star"; label.name: "contributionPointText" }
                }
            }
        }
    }
    Page {
        name: "findBase"
        active: false
        HStack {
            TextField { name: "findIdInputField"; key: "ui.sng.findPlaceholder"; limit: 40; grow: 1 }
            PillButton { name: "findButton"; key: "ui.sng.find"; icon: "Ui.search"; small: true }
        }
        Inset {
            name: "foundUser"
            HStack {
                FriendRow { name: "iconFind"; grow: 1; minHeight: 0; padding: 0; color: "transparent"; edgeWidth: 0; lip: 0 }
                PillButton { name: "followButton"; key: "ui.btn.follow"; icon: "Ui.addFriend"; small: true; tone: Theme.go }
            }
            // The row shows the name; this label is for readers of the screen.
            Label { name: "findFriendNicknameText"; active: false; size: 34; align: "start"; lines: 1; color: Theme.softInk }
            Label { name: "findFriendExtraInfoText"; size: 34; align: "start"; lines: 1; color: Theme.softInk }
        }
        // The heading shows once there is someone under it.
        HStack {
            name: "recommandHeading"
            active: false
            Divider { grow: 1 }
            Label { key: "ui.sng.recommand"; size: 36; lines: 1 }
            Divider { grow: 1 }
        }
        Players { list { name: "recommandList"; component: "FriendIconList" } }
    }
}
