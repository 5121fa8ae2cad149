// A cat in a CatList. `tone` is the colour of its kind's grade. Its badges and its invitation line start
// hidden, as most cats on an island have none: the cell shows what its cat has, and every part that it has to
// hide again re-runs the bindings that watch it.
import kit

Tappable {
    id: cell

    property color tone: Theme.normal

    component: "CatListItem"
    width: 288
    height: 366
    padding: 12
    spacing: 6
    radius: 48
    color: resident.visible ? Theme.white : Theme.inset
    edge: chosen.visible ? Theme.go : Theme.edge
    edgeWidth: chosen.visible ? 9 : 4
    lip: 8

    Box {
        height: 216
        radius: 38
        color: Qt.tint(cell.color, Qt.alpha(cell.tone, 0.4))

        Icon { name: "icon"; size: 210; anchors.centerIn: parent; opacity: resident.visible || guest.visible || ready.visible ? 1 : 0.62 }
        Icon { name: "rarityGrade"; size: 66; anchors { left: parent.left; top: parent.top; margins: 3 } }
        VStack {
            spacing: 3
            anchors { right: parent.right; top: parent.top; margins: 3 }
            Icon { id: guest; name: "guestIcon"; active: false; icon: "Guest.guest"; size: 66 }
            Icon { name: "inHouseGO"; active: false; icon: "Ui.home"; size: 60 }
            Icon { name: "homeIcon"; active: false; icon: "InviteConditionType.house"; size: 60; Icon { icon: "Ui.alert"; size: 30; anchors.bottom: parent.bottom } }
            Icon { name: "islandConditionIcon"; active: false; icon: "Ui.island"; size: 60; Icon { icon: "Ui.alert"; size: 30; anchors.bottom: parent.bottom } }
        }
        Tag { name: "isDev"; active: false; text: "DEV"; anchors { left: parent.left; bottom: parent.bottom } }
        Gauge {
            name: "travelCoolTime"
            active: false
            tone: Theme.ad
            bar.name: "travelCoolTimeProgress"
            label.name: "travelCoolTimeText"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        }
    }
    // A long kind's name takes two lines and shrinks alone; the others keep a legible size.
    Label { name: "catName"; size: 36; height: 60; lines: 2; sizeGroup: "catCell.name"; groupFloor: 0.8 }
    HStack {
        id: resident
        name: "residentIcon"
        spacing: 9
        Icon { name: "intimacyGrade"; size: 54 }
        Label { name: "level"; size: 36; lines: 1; color: Theme.softInk }
    }
    Box {
        name: "notResident"
        active: false
        height: 54
        justify: "center"

        Caption { visible: !progress.visible; lines: 1; key: guest.visible ? "ui.catsPopup.visiting" : "ui.catsPopup.notInvited" }
        Gauge {
            id: progress
            name: "inviteConditionBar"
            active: false
            component: "ProgressGauge"
            tone: ready.visible ? Theme.gold : Theme.mint
            bar.name: "progressImage"
            label.name: "progressText"
        }
    }
    Sparkles { id: ready; name: "inviteReady"; active: false; anchors.margins: 30 }
    Icon { id: chosen; name: "selected"; active: false; icon: "Ui.check"; size: 96; anchors { right: parent.right; top: parent.top } }
}
