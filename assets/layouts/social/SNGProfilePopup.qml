import kit

Popup {
    component: "SNGProfilePopup"
    key: "ui.sng.profile.title"
    tall: true

    // One contributor: place, picture, name, a bar of the share of the points, and the points.
    component RankRow: ListRow {
        component: "ProfileContributionRankingItem"
        widgets: "Button Image"
        minHeight: 120
        padding: 12
        spacing: 18
        // Named, so that the place can be hidden on its own for a viewer out of the ranking.
        Box {
            name: "rankBase"
            width: 72
            Label { name: "rankCountText"; anchors.centerIn: parent; size: 40; bold: true; lines: 1 }
        }
        Icon { name: "outOfRankObject"; icon: "Ui.circle"; size: 60; active: false }
        Box {
            width: 96
            height: 96
            radius: Theme.round
            color: Theme.inset
            Icon { icon: "Ui.portrait"; size: 66; anchors.centerIn: parent; color: Theme.edge }
            Icon { name: "thumbnailImage"; active: false; anchors { fill: parent; margins: 3 } fit: "cover"; radius: 45 }
        }
        VStack {
            grow: 1
            spacing: 6
            align: "start"
            Label { name: "nicknameText"; size: 36; lines: 1; align: "start" }
            Gauge { height: 30; tone: Theme.rose; bar.name: "progressBarImage" }
        }
        Chip { icon: "Ui.star"; label.name: "heartCount"; minHeight: 60 }
    }

    component Count: VStack {
        property alias key: caption.key
        property alias value: number
        grow: 1
        spacing: 6
        Label { id: caption; size: 32; color: Theme.softInk; lines: 1 }
        Label { id: number; size: 48; bold: true; lines: 1 }
    }

    HStack {
        spacing: 24
        Tappable {
            name: "thumbnailButton"
            stretch: false
            Box {
                width: 240
                height: 240
                radius: Theme.round
                color: Theme.inset
                edge: Theme.edge
                edgeWidth: 6
                Icon { icon: "Ui.portrait"; size: 160; anchors.centerIn: parent; color: Theme.edge }
                Icon { name: "thumbnailImage"; active: false; anchors { fill: parent; margins: 6 } fit: "cover"; radius: 114 }
            }
        }
        VStack {
            grow: 1
            spacing: 12
            Tappable {
                name: "editNicknameButton"
                HStack {
                    Label { name: "inputFieldNickname"; grow: 1; align: "start"; size: 48; bold: true; lines: 1 }
                    Icon { name: "editNickNameIcon"; icon: "Ui.edit"; size: 60 }
                }
            }
            // The code has the line to itself: a long word on the copy button would shrink it.
            Label { name: "snsIdText"; align: "start"; size: 34; lines: 1; color: Theme.softInk }
            PillButton { name: "idCopyButton"; key: "ui.sng.copyCode"; icon: "Ui.copy"; small: true; tone: Theme.quiet; stretch: false }
        }
    }
    Tappable {
        name: "changeMesageButton"
        Inset {
            name: "messageText"
            HStack {
                Label { name: "inputField"; grow: 1; align: "start"; size: 36; minHeight: 96 }
                Icon { name: "editMessageIcon"; icon: "Ui.edit"; size: 60 }
            }
        }
    }
    Inset {
        HStack {
            Count { key: "ui.sng.follow"; value.name: "followCountText" }
            Count { key: "ui.sng.follower"; value.name: "followerCountText" }
            Count { key: "ui.sng.profile.totalPoints"; value.name: "totalVisitCountText" }
            Tappable {
                name: "additionalSNGProfilePopupButton"
                grow: 1
                Count { key: "ui.sng.todayContribution"; value.name: "todayVisitCountText" }
            }
        }
    }
    // The name board's next level, paid for by the points that friends earned here; they are not spent.
    Inset {
        name: "upgradeBaseObj"
        across: true
        spacing: 18
        padding: 18
        Icon { icon: "Ui.upgrade"; size: 84 }
        VStack {
            grow: 1
            spacing: 3
            align: "start"
            Label { name: "upgradeRewardDescText"; size: 34; lines: 2; align: "start" }
            Chip { icon: "Price.Gem"; label.name: "upgradeRewardText"; minHeight: 60 }
        }
        Box {
            CostButton {
                name: "upgradeButton"
                component: "UpgradeButton"
                key: "ui.sng.profileui.upgrade"
                icon: "Ui.star"
                tone: Theme.go
                minWidth: 240
                minHeight: 114
                cost.name: "costText"
                cost.size: 32
            }
            Box {
                name: "upgradeCompletedObj"
                active: false
                anchors.fill: parent
                radius: 54
                color: Theme.inset
                Label { key: "ui.sng.profileui.max"; anchors.centerIn: parent; size: 36; lines: 1 }
            }
        }
    }
    Label { key: "ui.sng.profile.ranking"; size: 38; align: "start"; lines: 1 }
    // Under its header, rather than at the foot of the empty list's room.
    Label { name: "noRankingText"; key: "ui.sng.profile.noRanking"; active: false; size: 34; color: Theme.softInk }
    ScrollList {
        grow: 1
        spacing: 9
        list { name: "profileContributionList"; component: "ProfileContributionRankingList" }
        Prototype { RankRow { name: "rankRow" } }
    }
    Box {
        name: "myRankObject"
        active: false
        RankRow { name: "myContributionRankingItem"; edge: Theme.gold }
    }
    Node {
        name: "blockingObject"
        active: false
        floating: true
        solid: true
        anchors.fill: parent
    }
}
