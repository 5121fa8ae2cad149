import kit

ListRow {
    id: row

    property bool open: false
    property bool ready: false
    readonly property real buttonWidth: 288

    component: "MarinaSlotItem"
    minHeight: 144
    padding: 12
    paddingBottom: 18
    spacing: 18
    color: ready ? "#FFF0C2" : open ? Theme.white : Theme.inset

    Icon { name: "flagIcon"; size: 108; opacity: row.open ? 1 : 0.45 }
    Box {
        name: "unlocked"
        grow: 1
        HStack {
            name: "idle"
            spacing: 18
            Icon { name: "gradeImageComplete"; size: 78 }
            Label { name: "statusText"; grow: 1; size: 36; lines: 2; align: "start" }
            PillButton {
                name: "actionBtn"
                width: row.buttonWidth
                minWidth: 0
                minHeight: 114
                small: true
                label.size: 40
                key: row.ready ? "ui.popup.marina.invite" : "ui.popup.marina.search"
                icon: row.ready ? "Ui.boat" : "Ui.search"
                tone: row.ready ? Theme.go : Theme.sea
                GuideMark { name: "visitGuide"; fields: ({ guideType: "catVisit" }) }
            }
        }
        HStack {
            name: "onGoing"
            spacing: 18
            Icon { name: "gradeImageOnGoing"; size: 78 }
            VStack {
                grow: 1
                spacing: 3
                Caption { key: "ui.popup.marina.ongoing"; lines: 1; align: "start" }
                Gauge { name: "progress"; component: "ProgressGauge"; tone: Theme.sea; bar.name: "progressImage"; label.name: "progressText" }
            }
            PillButton {
                name: "AdBtn"
                width: row.buttonWidth
                minHeight: 114
                small: true
                label.size: 40
                key: "ui.popup.marina.skip"
                icon: "Ui.ad"
                tone: Theme.ad
                GuideMark { name: "adGuide"; fields: ({ guideType: "watchAd" }) }
            }
            Chip { name: "waitAdButton"; width: row.buttonWidth; minHeight: 114; radius: 42; icon: "Ui.clock"; key: "ui.popup.marina.skip"; opacity: 0.6 }
        }
    }
    Box {
        name: "locked"
        grow: 1
        HStack {
            name: "unlockReady"
            Label { key: "ui.popup.marina.unlockSlot"; grow: 1; size: 36; lines: 2; align: "start" }
            CostButton { name: "UpgradeButton"; component: "UpgradeButton"; width: row.buttonWidth; minWidth: 0; minHeight: 114; paddingX: 18; radius: 42; cost.size: 40 }
        }
        HStack {
            name: "lockedNextIsland"
            Caption { key: "ui.popup.marina.lockedNextIsland"; grow: 1; align: "start" }
            Box { width: row.buttonWidth; Icon { icon: "Ui.lock"; size: 72 } }
        }
    }
}
