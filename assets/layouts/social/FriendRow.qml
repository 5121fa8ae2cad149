// One player in a list: picture, nickname, the mark of a mutual follow, and a follow button where one fits.
import kit

ListRow {
    name: "friendRow"
    component: "FriendIcon"
    widgets: "Button Image"
    spacing: 24

    Box {
        width: 120
        height: 120
        radius: Theme.round
        color: Theme.inset
        edge: Theme.edge
        edgeWidth: 5

        Icon { name: "emptyIcon"; icon: "Ui.portrait"; size: 84; anchors.centerIn: parent; color: Theme.edge }
        Icon { name: "thumbnail"; active: false; anchors { fill: parent; margins: 5 } fit: "cover"; radius: 55 }
    }
    Label { name: "snsNameText"; grow: 1; align: "start"; size: 40; lines: 1; sizeGroup: "friendNames" }
    Icon { name: "heart"; icon: "Ui.heart"; size: 60; color: Theme.coral; active: false }
    PillButton { name: "rowFollowButton"; key: "ui.btn.follow"; icon: "Ui.addFriend"; small: true; active: false }
}
