import kit

Layer {
    component: "TouchFeedback"
    order: 100

    Prototype {
        Node {
            id: ripple

            property real progress: 0

            name: "ripple"
            active: false
            width: 168
            height: 168

            Box {
                anchors.fill: parent
                radius: Theme.round
                color: "#30FFFFFF"
                edge: Theme.white
                edgeWidth: 8
                scale: 0.3 + 0.7 * ripple.progress
                opacity: 1 - ripple.progress
            }
            Glyph { mark: "paw"; size: 72; anchors.centerIn: parent; opacity: 0.9 * (1 - Math.pow(ripple.progress, 8)) }
        }
    }
}
