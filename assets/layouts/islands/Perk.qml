// A line about the next island.
import kit

HStack {
    property alias icon: picture.icon
    property alias label: label

    spacing: 12

    Icon { id: picture; size: 60 }
    Label { id: label; grow: 1; size: 34; align: "start" }
}
