// One milestone of the catch game's total score.
import kit

ListRow {
    component: "MiniGameQuestItem"
    spacing: 18

    VStack {
        grow: 1
        spacing: 12
        Label { name: "questText"; size: 40; align: "start" }
        Gauge { bar.name: "progressImage"; label.name: "progressText"; tone: Theme.gold }
    }
    Tappable {
        name: "getRewardButton"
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
}
