import kit

WorldLabel {
    id: marker

    // The share of the price that the player has.
    property real saved: 0
    readonly property bool affordable: saved >= 1

    component: "UnlockFacilityUI"
    nearDistance: 110

    Tappable {
        name: "unlockMarker"

        Bobbing {
            rise: marker.affordable ? 21 : 6
            spacing: -27
            Box {
                stretch: false
                padding: 12
                radius: Theme.round
                color: Theme.paper
                edge: marker.affordable ? Theme.gold : Theme.edge
                edgeWidth: 8
                shadow: 8
                Icon { name: "icon"; size: 168 }
                Icon { icon: marker.affordable ? "Ui.hammer" : "Ui.lock"; size: 78; anchors { right: parent.right; top: parent.top; margins: -12 } }
                Sparkles { visible: marker.affordable }
            }
            Gauge {
                width: 246
                height: 78
                color: Theme.paper
                edge: Theme.edge
                edgeWidth: 4
                tone: marker.affordable ? Theme.go : Theme.butter
                bar.fill: marker.saved
                HStack {
                    anchors.centerIn: parent
                    spacing: 6
                    Icon { icon: "Price.Gold"; size: 54 }
                    HudLabel { name: "costText"; size: 40; maxWidth: 162 }
                }
            }
        }
    }
}
