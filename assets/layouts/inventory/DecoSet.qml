// One decoration set in the atelier: its picture, how many of its recipes are owned, and its bonus.
import kit

Tappable {
    component: "DecoSetListItem"
    width: 264
    height: 336
    padding: 12
    spacing: 6
    radius: 42
    color: Theme.white
    edge: Theme.edge
    edgeWidth: 4
    lip: 6

    Icon { name: "bgImage"; size: 174 }
    Label { name: "nameText"; size: 34; height: 66 }
    Gauge {
        name: "progress"
        component: "ProgressGauge"
        height: 48
        bar.name: "progressImage"
        label.name: "progressText"
    }
    Tag { name: "decoGoldBonus"; key: "ui.decoSet.bonus"; color: Theme.gold }
    HStack {
        name: "decoGoldBonusDesc"
        anchors { right: parent.right; top: parent.top; margins: 12 }
        spacing: 0
        Icon { icon: "Price.Gold"; size: 42 }
        HudLabel { key: "ui.decoSet.bonusDesc"; size: 34 }
    }
    Tag { name: "isNew"; key: "ui.new"; color: Theme.coral; anchors { left: parent.left; top: parent.top; margins: -6 } }
    Icon { name: "gradeIcon"; icon: "Grade.SuperSpecial"; size: 66; x: 12; y: 12; floating: true }
}
