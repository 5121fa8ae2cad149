// The gem bonus while it runs: how much more every gem product gives, and until when.
import kit

ListRow {
    component: "GemEventItem"
    widgets: "Image"
    spacing: 18
    color: "#EEF9F0"
    edge: Theme.go
    edgeWidth: 5

    Node {
        width: 150
        height: 150
        Sunburst { anchors.centerIn: parent; size: 220 }
        Bobbing { anchors.centerIn: parent; Icon { icon: "Price.Gem"; size: 120 } }
    }
    VStack {
        grow: 1
        spacing: 6
        Label { name: "gemBonusTitleText"; size: 42; lines: 1; align: "start" }
        Caption { name: "gemBonusDescText"; align: "start" }
        TimeLeftChip { timer.name: "gemBonusTimer" }
    }
}
