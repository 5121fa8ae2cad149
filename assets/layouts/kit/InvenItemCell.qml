// An item in an InvenItemList.
import kit

Tappable {
    property alias itemName: itemName

    component: "InvenItemListItem"
    width: 252
    spacing: 6

    Box {
        name: "rarityOutline"
        widgets: "Image"
        stretch: false
        width: 198
        height: 198
        radius: 48
        color: Theme.normal

        Box { anchors { fill: parent; margins: 8 } radius: 40; color: Theme.white }
        Icon { name: "itemThumbnail"; size: 150; anchors.centerIn: parent }
        Icon { name: "grade"; size: 60; anchors { left: parent.left; top: parent.top; margins: -9 } }
        Box {
            name: "count"
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: 15; bottomMargin: 6 }
            HudLabel { name: "countText"; size: 36 }
        }
        Portrait {
            name: "favoriteCatView"
            size: 90
            picture.name: "favoriteCatImage"
            anchors { right: parent.right; top: parent.top; margins: -18 }
            Icon { name: "residenceCatIntimacyIcon"; size: 42; anchors { right: parent.right; bottom: parent.bottom; margins: -9 } }
        }
        Box {
            name: "cannotTrade"
            anchors.fill: parent
            radius: 48
            color: Theme.dim
            Icon { icon: "Ui.lock"; size: 90; anchors.centerIn: parent }
        }
        Tag { name: "isDev"; active: false; text: "DEV"; anchors { left: parent.left; bottom: parent.bottom } }
        Box { name: "selectedOutline"; z: -2; anchors { fill: parent; margins: -9 } radius: 57; color: Theme.go }
    }
    Label { id: itemName; name: "itemName"; size: 34; height: 84; wholeWords: true }
    Chip { name: "tradePriceView"; icon: "Resource.catnip"; label.name: "tradePriceText" }
}
