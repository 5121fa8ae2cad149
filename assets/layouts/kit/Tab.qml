// One tab. It looks chosen while its child "selectOn" is active; with `widgets: "Toggle"`, while it is
// checked.
import kit

Tappable {
    id: tab

    property color tone: Theme.gold
    property alias key: label.key
    property alias text: label.text
    property alias icon: picture.icon
    property alias label: label
    property alias picture: picture

    across: true
    justify: "center"
    grow: 1
    minWidth: 120
    minHeight: 102
    paddingX: 18
    paddingBottom: 6
    spacing: 9

    Box {
        id: chosen
        name: "selectOn"
        active: tab.checked
        anchors.fill: parent
        radius: 46
        color: tab.tone
        lip: 9
        gloss: true
    }
    Icon { id: picture; name: "categoryIcon"; size: 66; active: icon !== "" }
    Label {
        id: label
        name: "nameText"
        active: key !== "" || text !== "" || !picture.active
        size: 38
        lines: 1
        color: chosen.visible ? Theme.white : Theme.softInk
        outline: chosen.visible ? tab.shade(tab.tone, 0.55) : "transparent"
    }
    Icon { name: "lockIcon"; active: false; icon: "Ui.lock"; size: 48; anchors { right: parent.right; top: parent.top } }
}
