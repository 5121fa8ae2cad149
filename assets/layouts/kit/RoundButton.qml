// A round button with an `icon`, or with a white `mark` (see Glyph).
import kit

Tappable {
    id: button

    property color tone: icon ? Theme.paper : Theme.gold
    property string icon
    property string mark
    property real size: 114
    property alias picture: picture

    width: size
    height: size
    justify: "center"
    radius: Theme.round
    lip: pressed ? 3 : size / 12
    edge: Qt.colorEqual(color, Theme.paper) ? Theme.edge : "transparent"
    edgeWidth: edge.a > 0 ? 5 : 0
    gloss: true
    color: available ? tone : Theme.off

    Glyph { id: picture; mark: button.mark; icon: button.icon; size: button.size * (button.icon ? 0.66 : 0.46) }
}
