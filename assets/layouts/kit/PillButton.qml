// The chunky button: an optional icon and a label. Items put inside it follow the label.
import kit

Tappable {
    id: button

    property color tone: Theme.go
    property alias key: label.key
    property alias text: label.text
    property alias icon: picture.icon
    property alias label: label
    property alias picture: picture
    property bool small: false

    across: true
    justify: "center"
    stretch: false
    minWidth: small ? 180 : 330
    minHeight: small ? 96 : 132
    paddingX: small ? 24 : 42
    spacing: 12
    radius: small ? 42 : 60
    lip: pressed ? 5 : small ? 10 : 14
    gloss: true
    color: available ? tone : Theme.off

    Icon { id: picture; name: "ButtonIcon"; size: button.small ? 60 : 78; active: icon !== "" }
    HudLabel {
        id: label
        name: "ButtonText"
        size: button.small ? 36 : 46
        outline: button.shade(button.color, 0.55)
    }
}
