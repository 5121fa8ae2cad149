import kit

Popup {
    component: "ItemDetailLookPopup"
    tone: Theme.lilac
    card.spacing: 18

    Inset {
        name: "stage"
        height: 720
        padding: 0
        color: "#FFF1D6"

        Tappable {
            name: "skipAnimationButton"
            anchors.fill: parent
            color: "#00FFFFFF"
            lip: 0
        }
        ModelView {
            name: "catView"
            anchors.fill: parent
            span: 3.4
            lookHeight: 1.1
            pitch: 8
            Spot { name: "catParent"; at: "0,0,0"; turn: -16 }
        }
    }
    Label { name: "messageText"; size: 36; color: Theme.softInk }
}
