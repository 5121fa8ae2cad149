// What a purchase adds.
import kit

HStack {
    property alias icon: picture.icon
    property alias picture: picture
    property alias label: label

    spacing: 6

    Icon { id: picture; size: 54 }
    Label { id: label; size: 38; lines: 1; color: "#3E9A49" }
}
