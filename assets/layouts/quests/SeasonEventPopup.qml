import kit

Popup {
    component: "SeasonEventPopup"
    key: "ui.seasonEventName"
    tone: Theme.lilac
    tall: true
    card.spacing: 18

    component SeasonQuestRow: ListRow {
        component: "SeasonQuestItem"

        Box { name: "completed"; anchors.fill: parent; radius: 42; color: "#307FD8B5" }
        VStack {
            grow: 1
            spacing: 12

            Label { name: "questName"; size: 38; align: "start" }
            Gauge { bar.name: "questProgressImage"; label.name: "questProgressText"; tone: Theme.lilac }
        }
        RoundButton { name: "guideBtn"; icon: "Ui.finger"; picture.name: "guideIcon" }
        Tappable {
            name: "rewardBtn"
            width: 140
            height: 140
            justify: "center"
            radius: 42
            lip: 8
            color: ready.visible ? Theme.butter : Theme.inset
            edge: ready.visible ? Theme.gold : Theme.edge
            edgeWidth: 5

            Node {
                id: ready
                name: "canGetReward"
                anchors.fill: parent

                Sunburst { anchors.centerIn: parent; size: 220 }
                Tag { z: 1; key: "ui.btn.get"; color: Theme.go; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -30 } }
            }
            RewardViewer { name: "rewardViewer"; size: 108; opacity: received.visible ? 0.35 : 1 }
            Icon { id: received; name: "rewardReceived"; icon: "Ui.check"; size: 110; anchors.centerIn: parent }
        }
    }

    HStack {
        spacing: 18

        Chip {
            picture.name: "seasonPointIcon"
            icon: "Resource.seasonEventPoint"
            picture.size: 72
            label.name: "pointText"
            label.size: 48
            minHeight: 96
            color: "#EFE8FF"
        }
        Caption { key: "ui.seasonEventpopup.points"; grow: 1; align: "start" }
        RoundButton { name: "infoBtn"; icon: "Ui.info" }
    }

    Box {
        across: true
        spacing: 0
        padding: 12
        paddingTop: 108
        radius: 42
        color: "#F3EDFF"
        edge: Theme.lilac
        edgeWidth: 5

        Icon { name: "rewardBGLevelsImage"; anchors.fill: parent; fit: "stretch" }

        VStack {
            width: 112
            spacing: 14

            Icon { name: "rewardBGPreLevelImage"; anchors.fill: parent; fit: "stretch" }

            Node { height: 60 }
            Box {
                width: 104
                height: 152
                radius: 32
                color: Theme.paper
                justify: "center"
                Icon { name: "seasonFreePassIcon"; icon: "Ui.paw"; size: 72 }
                Label { key: "ui.seasonEventpopup.free"; size: 30; lines: 1; width: 100; sizeGroup: "seasonTrackSide" }
            }
            Box {
                width: 104
                height: 152
                radius: 32
                color: "#FFE9A8"
                justify: "center"

                Icon { name: "rewardBGPassImage"; anchors.fill: parent; fit: "stretch" }
                Icon { name: "seasonEventPassIcon"; icon: "Resource.seasonEventPass"; size: 72 }
                Label { key: "ui.seasonEventpopup.pass"; size: 30; lines: 1; width: 100; sizeGroup: "seasonTrackSide" }
            }
        }
        ScrollList {
            name: "rewardScrollRect"
            across: true
            grow: 1
            spacing: 0
            list { name: "eventLevelItemList"; component: "EventLevelItemList"; padding: 0; spacing: 0 }
            Prototype { SeasonLevelColumn { name: "eventLevel" } }
        }
        Box {
            width: 190
            padding: 8
            radius: 32
            color: "#E4F4FF"
            edge: Theme.sea
            edgeWidth: 4

            Icon { name: "rewardBGRepeatImage"; anchors.fill: parent; fit: "stretch" }

            VStack {
                name: "repeatEventLevelItem"
                component: "EventLevelItem"
                spacing: 14

                Box {
                    width: 96
                    height: 60
                    radius: Theme.round
                    color: Theme.sea
                    justify: "center"
                    Icon { icon: "Ui.refresh"; size: 44; color: Theme.white }
                }
                SeasonRewardCell { name: "freeRewardPhaseViewer"; size: 152 }
                RoundButton { name: "repeatLevelInfoBtn"; icon: "Ui.help"; size: 100 }
                Node { height: 42 }
                Gauge { bar.name: "prgoressBar"; height: 30; minWidth: 160; tone: Theme.sea }
                HStack {
                    spacing: 4
                    justify: "center"
                    Icon { name: "eventPointIcon"; icon: "Resource.seasonEventPoint"; size: 44 }
                    Label { name: "rewardPointAmountText"; size: 34; lines: 1; color: Theme.softInk }
                }
            }
        }
        Balloon {
            name: "lastItemBalloon"
            active: false
            floating: true
            z: 3
            minWidth: 0
            padding: 8
            paddingX: 18
            anchors { right: parent.right; rightMargin: 170; top: parent.top; topMargin: -30 }
            label.active: false

            HStack {
                spacing: 6
                Icon { icon: "Ui.crown"; size: 44 }
                Icon { name: "lastItemBalloonThumbnail"; size: 64 }
            }
        }
    }

    HStack {
        Divider { grow: 1 }
        Icon { icon: "Ui.calendar"; size: 60 }
        Label { key: "ui.seasonEventpopup.quests"; size: 40; lines: 1 }
        Divider { grow: 1 }
    }
    HStack {
        spacing: 18

        HStack {
            name: "waitGO"
            grow: 1
            spacing: 12
            Icon { icon: "Ui.clock"; size: 60 }
            Label { key: "ui.seasonEventpopup.nextIn"; size: 36; lines: 1; color: Theme.softInk }
            Label { name: "nextQuestCoolDownTimer"; component: "CooldownTimer"; size: 40; bold: true; lines: 1 }
        }
        HStack {
            name: "readyGO"
            active: false
            grow: 1
            spacing: 12
            Icon { icon: "Ui.sparkle"; size: 60 }
            Label { key: "ui.seasonEventpopup.ready"; size: 36; lines: 1; align: "start"; grow: 1 }
        }
        PillButton { name: "refreshBtn"; key: "ui.seasonEventpopup.next"; icon: "Resource.sandGlass"; tone: Theme.lilac; small: true }
    }
    ScrollList {
        name: "questScrollRect"
        list { name: "eventQuestItemList"; component: "EventQuestItemList" }
        Prototype { SeasonQuestRow { name: "seasonQuest"; active: false } }
    }
    // The developer build's group; the screen shows it only there.
    Tiles {
        name: "adminGO"
        active: false
        columns: 3
        spacing: 12
        PillButton { name: "AdminResetEvent"; text: "Reset and refresh"; small: true; tone: Theme.gold; label.size: 30 }
        PillButton { name: "Admin_reset"; text: "Reset"; small: true; tone: Theme.gold; label.size: 30 }
        PillButton { name: "Admin_GiveSandGlass"; text: "20 sand glasses"; small: true; tone: Theme.gold; label.size: 30 }
        PillButton { name: "Admin_SetPoint"; text: "Set points"; small: true; tone: Theme.gold; label.size: 30 }
        PillButton { name: "Admin_CompleteAllQuests"; text: "Complete quests"; small: true; tone: Theme.gold; label.size: 30 }
    }
}
