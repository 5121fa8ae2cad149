// A part in the costume book: its portrait, or its faint shadow while nobody has it, and how many there are.
import kit

Tappable {
    component: "CostumeBookItem"
    width: 216
    spacing: 6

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
        Icon { name: "notCollected"; icon: "Ui.question"; size: 54; opacity: 0.6; anchors { right: parent.right; bottom: parent.bottom; margins: 12 } }
        Icon { name: "costumeGrade"; size: 60; anchors { left: parent.left; top: parent.top; margins: -12 } }
        Icon { name: "intimacyGrade"; size: 54; anchors { right: parent.right; top: parent.top; margins: -9 } }
        Icon { name: "setIcon"; icon: "CostumeCategory.Set"; size: 48; anchors { left: parent.left; bottom: parent.bottom; margins: 9 } }
        Box {
            name: "count"
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: 15; bottomMargin: 6 }
            HudLabel { name: "countText"; size: 36 }
        }
        Tag { name: "saleFinished"; key: "ui.CostumeBookPopup.saleFinished"; color: Theme.off; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
        Icon { name: "connectionRequired"; icon: "Hud.noInternet"; size: 60; anchors.centerIn: parent }
        Tag { name: "otherCategoryTag"; label.name: "otherCategoryText"; color: Theme.sea; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -12 } }
        Tag { name: "isDev"; active: false; text: "DEV"; anchors { left: parent.left; bottom: parent.bottom } }
    }
    Label { name: "costumeName"; size: 30; height: 76 }
}
