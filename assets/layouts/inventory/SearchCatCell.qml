// A cat of a resource search: who it is, its character, and once it is back, what it found.
import kit

Tappable {
    component: "CatSearchThumbnail"
    width: 228
    height: 330
    padding: 9
    spacing: 3
    radius: 42
    color: Theme.white
    edge: selected.visible ? Theme.go : Theme.edge
    edgeWidth: selected.visible ? 9 : 4
    lip: 6

    Box {
        height: 174
        width: 198
        radius: 36
        color: Theme.inset
        Icon { name: "catThumbnail"; size: 168; anchors.centerIn: parent }
        Icon { name: "catIntimacyGradeImage"; size: 54; anchors { left: parent.left; top: parent.top; margins: 3 } }
        Box {
            name: "rewardCompletedObject"
            anchors.fill: parent
            radius: 36
            color: "#B35B4636"
            Icon { icon: "Ui.check"; size: 108; anchors.centerIn: parent }
        }
    }
    Label { name: "catName"; size: 34; lines: 1 }
    HStack {
        name: "characterObject"
        spacing: 6
        Icon { name: "characterImage"; size: 48 }
        Label { name: "characterText"; size: 30; lines: 1; color: Theme.softInk }
    }
    Tag { name: "successObject"; color: Theme.go; label.name: "successText" }
    Tag { name: "failObject"; color: Theme.quiet; key: "ui.catSearchThumbnail.fail" }
    Icon { id: selected; name: "selected"; icon: "Ui.check"; size: 84; x: parent.width - width + 9; y: -12; floating: true }
}
