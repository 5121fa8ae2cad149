// A friend's cat's request: what it asks for, and the reward tile that claims it once it can be claimed.
import kit

HStack {
    component: "SNGQuestItem"
    spacing: 18

    Icon { icon: "Ui.heart"; size: 72 }
    Label { name: "questName"; grow: 1; align: "start"; size: 40; lines: 1 }
    Tappable {
        name: "getRewardButton"
        components: ["PlayClickFx"]
        width: 150
        height: 150
        justify: "center"
        radius: 36
        lip: 8
        color: ready.visible ? Theme.butter : Theme.inset
        edge: ready.visible ? Theme.gold : Theme.edge
        edgeWidth: 5

        Node {
            id: ready
            name: "canGetReward"
            active: false
            anchors.fill: parent

            Sunburst { anchors.centerIn: parent; size: 200 }
        }
        RewardViewer { name: "rewardViewer"; size: 116; opacity: received.visible ? 0.35 : 1 }
        Icon { id: received; name: "rewardReceived"; active: false; icon: "Ui.check"; size: 96; anchors.centerIn: parent }
    }
}
