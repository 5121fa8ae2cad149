// A small coloured label: "New", a grade, a discount.
import kit

Box {
    id: tag

    property alias key: label.key
    property alias text: label.text
    property alias label: label

    widgets: "Image"
    stretch: false
    padding: 4
    paddingX: 20
    radius: Theme.round
    color: Theme.coral

    HudLabel { id: label; size: 34; outline: tag.shade(tag.color, 0.45) }
}
