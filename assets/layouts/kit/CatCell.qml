// A cat in a CatList. `tone` is the colour of its kind's grade. Its badges, its invitation line and the rest
// that most cats on an island never show are made only when the cell first shows them.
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
    edge: chosen.shown ? Theme.go : Theme.edge
    edgeWidth: chosen.shown ? 9 : 4
    lip: 8

    Box {
        height: 216
        radius: 38
        color: Qt.tint(cell.color, Qt.alpha(cell.tone, 0.4))

        Icon { name: "icon"; size: 210; anchors.centerIn: parent; opacity: resident.visible || guest.shown || ready.shown ? 1 : 0.62 }
        Icon { name: "rarityGrade"; size: 66; anchors { left: parent.left; top: parent.top; margins: 3 } }
        VStack {
            spacing: 3
            anchors { right: parent.right; top: parent.top; margins: 3 }
            Later { id: guest; name: "guestIcon"; Icon { icon: "Guest.guest"; size: 66 } }
            Later { name: "inHouseGO"; Icon { icon: "Ui.home"; size: 60 } }
            Later { name: "homeIcon"; Icon { icon: "InviteConditionType.house"; size: 60; Icon { icon: "Ui.alert"; size: 30; anchors.bottom: parent.bottom } } }
            Later { name: "islandConditionIcon"; Icon { icon: "Ui.island"; size: 60; Icon { icon: "Ui.alert"; size: 30; anchors.bottom: parent.bottom } } }
        }
        Later { name: "isDev"; Tag { text: "DEV"; anchors { left: parent.left; bottom: parent.bottom } } }
        Later {
            name: "travelCoolTime"
            Gauge {
                tone: Theme.ad
                bar.name: "travelCoolTimeProgress"
                label.name: "travelCoolTimeText"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            }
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
    Later {
        name: "notResident"
        Box {
            height: 54
            justify: "center"

            Caption { visible: !progress.visible; lines: 1; key: guest.shown ? "ui.catsPopup.visiting" : "ui.catsPopup.notInvited" }
            Gauge {
                id: progress
                name: "inviteConditionBar"
                active: false
                component: "ProgressGauge"
                tone: ready.shown ? Theme.gold : Theme.mint
                bar.name: "progressImage"
                label.name: "progressText"
            }
        }
    }
    Later { id: ready; name: "inviteReady"; Sparkles { anchors.margins: 30 } }
    Later { id: chosen; name: "selected"; Icon { icon: "Ui.check"; size: 96; anchors { right: parent.right; top: parent.top } } }
}
