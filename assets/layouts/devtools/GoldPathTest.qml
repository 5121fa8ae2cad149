// The coin path test: a coin made at the pointer flies to the first anchor and on to the second.
import kit

Layer {
    component: "GoldPathTest"
    order: 90

    Node {
        name: "screenSpace"
        anchors.fill: parent
        Prototype { Icon { name: "goldScreenTemplate"; icon: "Price.Gold"; size: 72 } }
        Node {
            name: "screenTransforms"
            anchors.fill: parent
            Node { name: "anchor0"; x: 300; y: 400; width: 10; height: 10 }
            Node { name: "anchor1"; x: 100; y: 100; width: 10; height: 10 }
        }
    }
}
