// The graphics test scene's buttons: which ground is shown and the quality level, over the island.
import kit

Layer {
    component: "GraphicsTestScene"
    order: 90

    Card {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }
        padding: 24
        spacing: 12
        Heading { text: "Graphics test" }
        Tiles {
            columns: 4
            spacing: 12
            PillButton { name: "groundButton0"; small: true; text: "Ground 1" }
            PillButton { name: "groundButton1"; small: true; text: "Ground 2" }
            PillButton { name: "groundButton2"; small: true; text: "Ground 3" }
            PillButton { name: "groundButton3"; small: true; text: "Ground 4" }
            PillButton { name: "qualityButton0"; small: true; text: "Quality 0" }
            PillButton { name: "qualityButton1"; small: true; text: "Quality 1" }
            PillButton { name: "qualityButton2"; small: true; text: "Quality 2" }
            PillButton { name: "qualityButton3"; small: true; text: "Quality 3" }
        }
        Node {
            name: "devOnly"
            component: "DevMode"
            height: 120
            Label { name: "stateText"; anchors.fill: parent; size: 28; align: "start"; text: "" }
        }
    }
}
