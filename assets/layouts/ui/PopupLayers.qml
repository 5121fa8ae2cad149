// Where the main scene's popups go. The HUD (order 10) lies under them, and the tutorial's pointer (50) over.
import kit

Node {
    components: ["PopupManager", "BackButtonHandler", "TouchBlocker"]
    anchors.fill: parent

    Layer { name: "popupUILayerCamera"; order: 20 }
    Layer { name: "popupUILayerOverlay"; order: 30 }
    Layer {
        name: "netWaitingLayer"
        order: 80

        Node {
            name: "NetWaitingPopup"
            component: "NetWaitingPopup"
            active: false
            anchors.fill: parent

            Box { name: "backImage"; widgets: "Image"; solid: true; anchors.fill: parent; color: "#3A3466" }
            Icon { name: "spinner"; component: "LoadingSpinner"; icon: "Ui.spinner"; size: 180; anchors.centerIn: parent }
        }
    }
    Layer { name: "preventTouchCanvas"; order: 90; active: false; solid: true }
}
