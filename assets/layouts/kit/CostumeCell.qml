// A costume part in a CostumeItemList: its portrait on its grade's colour and its name, with the marks that its
// screen asks for. `empty` is the gap that a part leaves in a set, showing the category that it would fill.
import kit

Tappable {
    component: "CostumeItem"
    width: 216
    spacing: 6

    component Mark: Box {
        property alias icon: mark.icon

        widgets: "Image"
        width: 66
        height: 66
        justify: "center"
        radius: Theme.round
        edge: Theme.white
        edgeWidth: 5
        Icon { id: mark; size: 42; color: Theme.white }
    }

    Box {
        name: "rarityOutline"
        widgets: "Image"
        stretch: false
        width: 192
        height: 192
        radius: 48
        color: Theme.normal

        Box { anchors { fill: parent; margins: 8 } radius: 40; color: Theme.white }
        Node {
            name: "costume"
            anchors.fill: parent
            Icon { name: "costumeThumbnail"; size: 166; anchors.centerIn: parent }
        }
        Box {
            name: "empty"
            anchors { fill: parent; margins: 8 }
            radius: 40
            color: Theme.inset
            edge: Theme.edge
            edgeWidth: 4
            justify: "center"
            spacing: 0
            Icon { name: "categoryImage"; size: 96; opacity: 0.45 }
            Label { name: "categoryText"; size: 30; lines: 1; color: Theme.softInk }
        }
        Icon { name: "costumeGrade"; size: 60; anchors { left: parent.left; top: parent.top; margins: -12 } }
        Icon { name: "intimacyGrade"; size: 54; anchors { right: parent.right; top: parent.top; margins: -9 } }
        Icon { name: "setIcon"; icon: "CostumeCategory.Set"; size: 48; anchors { left: parent.left; bottom: parent.bottom; margins: 9 } }
        Box {
            name: "count"
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: 15; bottomMargin: 6 }
            HudLabel { name: "countText"; size: 36 }
        }
        Box {
            name: "locked"
            anchors.fill: parent
            radius: 48
            color: Theme.dim
            justify: "center"
            padding: 21
            spacing: 3
            Icon { icon: "Ui.lock"; size: 60 }
            HudLabel { name: "intimacyLockedText"; size: 25; lines: 2 }
        }
        Mark { name: "alreadyHave"; icon: "Ui.paw"; color: Theme.mint; anchors { right: parent.right; bottom: parent.bottom; margins: -12 } }
        Mark { name: "equippedIcon"; icon: "Ui.check"; color: Theme.go; anchors { right: parent.right; bottom: parent.bottom; margins: -12 } }
        Mark { name: "takeOff"; icon: "Ui.close"; color: Theme.danger; anchors { right: parent.right; top: parent.top; margins: -12 } }
        Tag { name: "isDev"; active: false; text: "DEV"; anchors { left: parent.left; bottom: parent.bottom } }
        Box { name: "selectedOutline"; z: -2; anchors { fill: parent; margins: -9 } radius: 57; color: Theme.go }
    }
    Label { name: "costumeName"; size: 30; height: 76 }
    Chip { name: "tradePriceView"; icon: "Resource.skein"; label.name: "tradePriceText" }
}
