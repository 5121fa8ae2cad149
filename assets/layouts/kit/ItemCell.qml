// A tappable tile with a picture and an amount under it. Items put inside it follow the amount.
import kit

Tappable {
    property alias icon: picture.icon
    property alias text: label.text
    property alias picture: picture
    property alias label: label

    justify: "center"
    minWidth: 186
    padding: 12
    radius: 42
    color: Theme.white
    edge: Qt.colorEqual(color, Theme.white) ? Theme.edge : shade(color, 0.2)
    edgeWidth: 4
    lip: 6

    Icon { id: picture; name: "icon"; size: 138 }
    Label { id: label; size: 34; lines: 1; active: name !== "" || text !== "" }
}
