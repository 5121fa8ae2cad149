// The leading thing of a reward, with its amount, its grade and the cat that loves it. A Label named
// "additionalText" or "titleText" inside it is filled in too.
import kit

Node {
    id: viewer

    property real size: 140
    // A name in place of an amount may need more room where the viewer has it.
    property real amountWidth: size + 12
    property int amountLines: 1

    component: "RewardViewer"
    width: size
    height: size

    Icon { name: "rewardIcon"; size: viewer.size * 0.82; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top } }
    Icon { name: "gradeIcon"; size: viewer.size * 0.34; anchors { left: parent.left; top: parent.top; margins: -6 } }
    Portrait {
        name: "favoriteCatGO"
        active: false
        size: viewer.size * 0.48
        edgeWidth: 3
        picture { name: "favoriteCatImage"; anchors.margins: 3 }
        anchors { right: parent.right; top: parent.top; margins: -12 }
    }
    HudLabel {
        name: "rewardAmount"
        size: 36
        lines: viewer.amountLines
        width: viewer.amountWidth
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -6 }
    }
}
