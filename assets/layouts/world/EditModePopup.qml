import kit

Sheet {
    component: "EditModePopup"
    key: "ui.hud.edit"
    tone: Theme.mint
    card.spacing: 12
    card.paddingX: 24

    RoundButton { name: "backToSelectSetModeButton"; mark: "left"; size: 108; x: -12; y: -30; floating: true }

    VStack {
        name: "selectSetObj"
        height: 474
        justify: "center"
        Caption { key: "ui.decoEdit.hint"; height: 108 }
        ScrollList {
            across: true
            list { name: "decoSetList"; component: "DecoSetList" }
            Prototype {
                Tappable {
                    name: "set"
                    component: "DecoSetListItem"
                    width: 264
                    height: 336
                    padding: 12
                    spacing: 6
                    radius: 42
                    color: available ? Theme.white : Theme.inset
                    edge: Theme.edge
                    edgeWidth: 4
                    lip: 6
                    Icon { name: "bgImage"; size: 174 }
                    Label { name: "nameText"; size: 34; height: 66; sizeGroup: "decoSet.name" }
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
                    Icon { name: "gradeIcon"; icon: "Grade.SuperSpecial"; size: 66; x: 12; y: 12; floating: true }
                }
            }
        }
    }

    VStack {
        name: "selectItemObj"
        height: 474
        spacing: 6
        TabBar {
            Tab { name: "installButton"; key: "ui.decoEdit.install"; icon: "Ui.hammer" }
            Tab { name: "uninstallButton"; key: "ui.decoEdit.uninstall"; icon: "Ui.pin" }
        }
        Box {
            height: 348
            ScrollList {
                across: true
                anchors.fill: parent
                list { name: "decoItemList"; component: "DecoItemList" }
                Prototype {
                    ItemCell {
                        name: "deco"
                        component: "DecoItemListItem"
                        width: 222
                        height: 312
                        spacing: 0
                        picture.size: 162
                        Label { name: "nameText"; size: 34; height: 78; sizeGroup: "decoItem.name" }
                        HStack {
                            justify: "center"
                            spacing: 6
                            Icon { icon: "Ui.island"; size: 42 }
                            Label { name: "cost"; size: 34; color: Theme.softInk }
                        }
                        Icon { name: "rarityGradeImage"; size: 54; x: 12; y: 12; floating: true }
                        HudLabel { name: "countText"; size: 38; anchors { right: parent.right; top: parent.top; margins: 15 } }
                    }
                }
            }
            Caption { name: "emptyText"; anchors.centerIn: parent; width: 720 }
        }
    }

    HStack {
        height: 96
        paddingX: 12
        spacing: 18
        Icon { icon: "Ui.island"; size: 72 }
        Gauge { grow: 1; bar.name: "costGauge"; label.name: "messageText" }
        Tappable {
            name: "showDefaultDecoButton"
            across: true
            spacing: 12
            Box {
                width: 66
                height: 66
                justify: "center"
                radius: 21
                color: Theme.white
                edge: Theme.edge
                edgeWidth: 5
                Glyph { name: "showDefaultDecoCheckImage"; mark: "check"; size: 42; color: Theme.go }
            }
            Label { key: "ui.decoEdit.showAll"; size: 34; lines: 1; maxWidth: 210 }
        }
        PillButton { name: "resetToDefaultSetButton"; key: "ui.decoEdit.reset"; icon: "Ui.undo"; tone: Theme.quiet; small: true }
        PillButton { name: "decoPresetButton"; active: false; key: "ui.decoEdit.presets"; icon: "Hud.preset"; small: true }
    }
}
