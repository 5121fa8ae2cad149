// One reward of a season level: claimable, taken, or a preview while it is out of reach.
import kit

Box {
    id: cell

    property real size: 172

    component: "RewardPhaseViewer"
    width: size
    height: size

    Tappable {
        name: "getRewardButton"
        anchors.fill: parent
        radius: 40
        lip: 7
        edgeWidth: 5
        color: ready.visible ? Theme.butter : taken.visible ? Theme.inset : Theme.white
        edge: ready.visible ? Theme.gold : Theme.edge
    }
    Node {
        id: ready
        name: "canGetReward"
        active: false
        anchors.fill: parent

        Sunburst { anchors.centerIn: parent; size: cell.size * 1.35 }
    }
    RewardViewer {
        name: "rewardViewer"
        size: cell.size * 0.72
        opacity: taken.visible ? 0.4 : 1
        anchors.centerIn: parent
    }
    Tag {
        visible: ready.visible
        z: 1
        key: "ui.btn.get"
        color: Theme.go
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -24 }
    }
    Icon { name: "detailViewBG"; active: false; icon: "Ui.circle"; size: 50; anchors { right: parent.right; top: parent.top; margins: 4 } }
    Icon { name: "detailViewIcon"; active: false; icon: "Ui.eye"; size: 40; anchors { right: parent.right; top: parent.top; margins: 9 } }
    Icon {
        id: taken
        name: "completed"
        active: false
        icon: "Ui.check"
        size: cell.size * 0.62
        anchors.centerIn: parent
    }
}
