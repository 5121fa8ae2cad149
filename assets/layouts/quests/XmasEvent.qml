// The Christmas bell, at the island's side of the screen, above the dock.
import kit

Layer {
    component: "XmasEventManager"
    order: 11

    Node {
        name: "bell"
        active: false
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: 30; bottomMargin: 600 }
        width: 138
        height: 138

        HudButton {
            name: "bellBtn"
            icon: "Ui.bell"
            color: "#FFF1D6"
            edge: Theme.coral
            picture.color: "#F2705F"

            Sparkles {}
        }
    }
}
