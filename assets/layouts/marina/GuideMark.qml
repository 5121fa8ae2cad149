// The finger that a guide shows on a berth's button.
import kit

Node {
    component: "GuideIcon"
    anchors.fill: parent

    Bobbing { name: "guideIcon"; active: false; anchors { right: parent.right; top: parent.verticalCenter } Icon { icon: "Ui.finger"; size: 108 } }
}
