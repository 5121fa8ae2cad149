import kit

Popup {
    component: "QuestPopup"
    key: "ui.popup.quest.title"
    windowWidth: 1008
    card.spacing: 18

    component Progress: Gauge {
        bar.name: "questProgressImage"
        label.name: "questProgressText"
    }
    // The reward tile, which is also the button that claims it.
    component Reward: Tappable {
        id: reward

        name: "rewardBtn"
        width: 180
        height: 180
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

            Sunburst { anchors.centerIn: parent; size: 240 }
            Tag { z: 1; key: "ui.btn.get"; color: Theme.go; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -30 } }
        }
        RewardViewer { name: "rewardViewer"; opacity: received.visible ? 0.35 : 1 }
        Icon { id: received; name: "rewardReceived"; icon: "Ui.check"; size: 120; anchors.centerIn: parent }
    }
    component Completed: Box {
        name: "completed"
        anchors.fill: parent
        radius: 42
        color: "#307FD8B5"
    }

    Inset {
        name: "mainQuestItem"
        component: "MainQuestItem"
        color: Theme.white
        edge: Theme.butter
        edgeWidth: 6
        lip: 8
        spacing: 18

        Completed {}
        HStack {
            Portrait { size: 192; radius: 48; picture.name: "questThumbnail"; picture.fit: "contain" }
            VStack {
                grow: 1
                spacing: 12

                Label { name: "questName"; size: 44; align: "start" }
                Progress { tone: Theme.gold }
            }
            Reward {}
        }
        Caption { name: "questDescription" }
    }
    HStack {
        Divider { grow: 1 }
        Icon { icon: "Ui.calendar"; size: 60 }
        Label { key: "ui.popup.quest.daily"; size: 40; lines: 1 }
        Divider { grow: 1 }
    }
    Inset {
        name: "notReayYetText"
        padding: 48

        Icon { icon: "Ui.lock"; size: 120 }
        Caption { key: "ui.popup.quest.dailyLocked" }
    }
    VStack {
        name: "dailyQuestGroup"
        spacing: 18

        VStack {
            name: "dailyQuestItems"
            spacing: 18

            Prototype {
                ListRow {
                    name: "dailyQuest"
                    component: "DailyQuestItem"
                    active: false

                    Completed {}
                    VStack {
                        grow: 1
                        spacing: 12

                        Label { name: "questName"; size: 38; align: "start" }
                        Progress {}
                    }
                    RoundButton { name: "guideBtn"; icon: "Ui.finger"; picture.name: "guideIcon" }
                    Reward { width: 156; height: 156 }
                }
            }
        }
        ListRow {
            name: "dailyAllQuestItem"
            component: "DailyAllQuestItem"
            color: "#F3EDFF"
            edge: Theme.lilac

            Completed {}
            Icon { icon: "Ui.clock"; size: 96 }
            VStack {
                grow: 1
                spacing: 12

                Label { name: "questName"; key: "ui.popup.quest.dailyAll"; size: 38; align: "start" }
                Progress { tone: Theme.lilac; label.component: "CooldownTimer" }
            }
            Reward { width: 156; height: 156 }
        }
    }
}
