// The Halloween bells: one lights the night sky and its tune, the other brings the day back.
import kit

Layer {
    component: "HalloweenEventManager"
    order: 11

    Node {
        name: "canvasGroup"
        anchors.fill: parent

        Node {
            name: "baseObj"
            anchors { left: parent.left; bottom: parent.bottom; leftMargin: 30; bottomMargin: 600 }
            width: 138
            height: 138

            HudButton {
                name: "bellOnBtn"
                icon: "Ui.bell"
                color: "#EDE4FF"
                edge: Theme.lilac
                picture.color: "#8D6FD8"

                Sparkles {}
            }
            HudButton {
                name: "bellOffBtn"
                active: false
                icon: "Ui.bell"
                color: "#5B4A8A"
                edge: "#3E3166"
                picture.color: Theme.butter
            }
        }
    }
}
