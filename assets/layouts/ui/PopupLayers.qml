// Where the main scene's popups go. The HUD (order 10) lies under them, and the tutorial's pointer (50) over.
import kit

Node {
    components: ["PopupManager", "BackButtonHandler", "TouchBlocker"]
    anchors.fill: parent

    Layer { name: "popupUILayerCamera"; order: 20 }
    Layer { name: "popupUILayerOverlay"; order: 30 }
    Layer { name: "preventTouchCanvas"; order: 90; active: false; solid: true }
}
