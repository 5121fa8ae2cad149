import kit

Popup {
    component: "AdditionalCatInfoPopup"

    Node {
        stretch: false
        width: 420
        height: 420
        Sunburst { size: 540 }
        Icon { name: "catThumnail"; anchors.fill: parent }
    }
    Inset {
        padding: 36
        Label { name: "contentsText"; size: 42 }
    }
}
