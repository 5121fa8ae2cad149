// Stops every touch while the server's time is read. It dims, and shows the spinner, only when that takes long.
import kit

Layer {
    component: "NetWaitingPopup"
    order: 90

    Box { name: "backImage"; widgets: "Image"; anchors.fill: parent; solid: true; color: Theme.ink }
    Icon { name: "spinner"; anchors.centerIn: parent; size: 180; icon: "Ui.refresh"; active: false }
}
