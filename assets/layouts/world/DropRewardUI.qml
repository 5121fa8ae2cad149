// Gold on its way to the counter: over the HUD and under the popups.
import kit

Layer {
    id: layer

    component: "DropRewardUI"
    order: 15

    Node {
        name: "movePath"
        anchors.fill: parent
        Node { name: "left"; x: layer.width * 0.2; y: layer.height * 0.28 }
        Node { name: "right"; x: layer.width * 0.62; y: layer.height * 0.24 }
        Node { name: "counter"; x: 120; y: 90 }
    }
    Node {
        name: "movePathAtFriendIsland"
        anchors.fill: parent
        Node { name: "left"; x: layer.width * 0.38; y: layer.height * 0.28 }
        Node { name: "right"; x: layer.width * 0.8; y: layer.height * 0.28 }
        Node { name: "counter"; x: layer.width - 240; y: 90 }
    }
    Prototype {
        HStack {
            name: "goldRewardTemplate"
            active: false
            stretch: false
            spacing: 6
            Icon { icon: "Price.Gold"; size: 66 }
            HudLabel { name: "amountText"; size: 48; color: Theme.butter }
        }
    }
}
