// The featured cat of the lucky box, for as long as its week runs. A tap leads to the box.
import kit

ListRow {
    // Off where a row beside it already says what the featured cat brings.
    property bool described: true

    component: "RateUpEventItem"
    widgets: "Image"
    spacing: 18
    color: "#FFF1EE"
    edge: Theme.coral
    edgeWidth: 5

    Node {
        width: 180
        height: 180
        Sunburst { anchors.centerIn: parent; size: 260 }
        Portrait { size: 160; anchors.centerIn: parent; picture.name: "rateUpThumbnail" }
        Icon { name: "rateUpGradeIcon"; size: 54; anchors { right: parent.right; bottom: parent.bottom } }
    }
    VStack {
        grow: 1
        spacing: 6
        HStack {
            spacing: 12
            justify: "start"
            Tag { color: Theme.coral; label.name: "rateUpTag" }
            Label { name: "rateUpCatNameText"; size: 42; lines: 1; grow: 1; align: "start" }
        }
        Caption { name: "rateUpEventDescText"; active: described; align: "start" }
        TimeLeftChip { timer.name: "rateUpEventTimer" }
    }
    Icon { icon: "Ui.next"; size: 60 }
    Tappable { name: "rateUpBannerButton"; floating: true; anchors.fill: parent; color: "#00FFFFFF"; lip: 0 }
}
