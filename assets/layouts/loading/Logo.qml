// The title over the island. It lies over the HUD and under the popups, so a question about the save stays in view.
import kit

Layer {
    component: "LogoManager"
    order: 15

    Node {
        name: "back"
        active: false
        anchors.fill: parent
        solid: true

        Icon { name: "logoBlur"; anchors.fill: parent; fit: "stretch" }
        Box {
            name: "logo"
            anchors { centerIn: parent; verticalCenterOffset: -parent.height * 0.18 }

            Icon { name: "logoImage"; width: 936; height: 450 }
            Sparkles {}
        }
    }
    Box { name: "whiteScreen"; widgets: "Image"; active: false; anchors.fill: parent; color: Theme.white }
}
