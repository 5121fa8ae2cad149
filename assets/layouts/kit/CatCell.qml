// A cat in a CatList. `tone` is the colour of its kind's grade.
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
    color: resident.active ? Theme.white : Theme.inset
    edge: Theme.edge
    edgeWidth: 4
    lip: 8

    Box {
        height: 216
        radius: 38
        color: Qt.tint(cell.color, Qt.alpha(cell.tone, 0.4))

        Icon { name: "icon"; size: 210; anchors.centerIn: parent; opacity: resident.active || guest.active || ready.active ? 1 : 0.62 }
        Icon { name: "rarityGrade"; size: 66; anchors { left: parent.left; top: parent.top; margins: 3 } }
        VStack {
            spacing: 3
            anchors { right: parent.right; top: parent.top; margins: 3 }
            Icon { id: guest; name: "guestIcon"; icon: "Guest.guest"; size: 66 }
            Icon { name: "inHouseGO"; icon: "Ui.home"; size: 60 }
            Icon { name: "homeIcon"; icon: "InviteConditionType.house"; size: 60; Icon { icon: "Ui.alert"; size: 30; anchors.bottom: parent.bottom } }
            Icon { name: "islandConditionIcon"; icon: "Ui.island"; size: 60; Icon { icon: "Ui.alert"; size: 30; anchors.bottom: parent.bottom } }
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
    Label { name: "catName"; size: 36; height: 48; lines: 1 }
    HStack {
        id: resident
        name: "residentIcon"
        spacing: 9
        Icon { name: "intimacyGrade"; size: 54 }
        Label { name: "level"; size: 36; lines: 1; color: Theme.softInk }
    }
    Box {
        name: "notResident"
        height: 54
        justify: "center"

        Caption { visible: !bar.active; lines: 1; key: guest.active ? "ui.catsPopup.visiting" : "ui.catsPopup.notInvited" }
        Gauge {
            id: bar
            name: "inviteConditionBar"
            component: "ProgressGauge"
            tone: ready.active ? Theme.gold : Theme.mint
            bar.name: "progressImage"
            label.name: "progressText"
        }
    }
    Sparkles { id: ready; name: "inviteReady"; active: false; anchors.margins: 30 }
    Box { name: "selected"; active: false; anchors.fill: parent; radius: 48; color: "#205FBF68"; edge: Theme.go; edgeWidth: 9 }
}
