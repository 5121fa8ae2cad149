// An icon and a short text on a pill: a price, a timer, a score.
import kit

HStack {
    property alias icon: picture.icon
    property alias key: label.key
    property alias text: label.text
    property alias picture: picture
    property alias label: label

    widgets: "Image"
    stretch: false
    minHeight: 72
    paddingX: 24
    spacing: 12
    radius: Theme.round
    color: Theme.inset

    Icon { id: picture; size: 60; active: icon !== "" || name !== "" }
    Label { id: label; size: 38; lines: 1 }
}
