// A title on a ribbon.
import kit

Box {
    id: ribbon

    property color tone: Theme.coral
    property alias key: label.key
    property alias text: label.text
    property alias label: label

    stretch: false
    minWidth: 480
    maxWidth: 660
    height: 126
    paddingX: 48
    paddingBottom: 12
    justify: "center"

    Icon { floating: true; x: -66; y: 30; size: 120; color: ribbon.tone; source: "layouts/kit/art/ribbonTail.svg" }
    Icon {
        floating: true
        x: ribbon.width - 54
        y: 30
        size: 120
        color: ribbon.tone
        source: "layouts/kit/art/ribbonTail.svg"
        transform: Scale { origin.x: 60; xScale: -1 }
    }
    Box { anchors.fill: parent; radius: 36; color: ribbon.tone; lip: 12; gloss: true }
    HudLabel { id: label; name: "titleText"; size: 56; outline: ribbon.shade(ribbon.tone, 0.5) }
}
