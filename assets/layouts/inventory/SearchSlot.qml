// One search slot, in whichever of its four faces.
import kit

Inset {
    component: "DecoResourceSearchSlotItem"
    minHeight: 420
    justify: "center"

    VStack {
        name: "defaultGroup"
        spacing: 12
        Label { key: "ui.decoResourceSearchSlotItem.choose"; size: 38 }
        HStack {
            name: "resourceToggleGroup"
            widgets: "ToggleGroup"
            spacing: 9
            ResourceToggle { name: "wood" }
            ResourceToggle { name: "cloth" }
            ResourceToggle { name: "seed" }
            ResourceToggle { name: "shootingStar" }
        }
        PillButton { name: "actionBtn"; key: "ui.decoResourceSearchSlotItem.start"; icon: "Ui.cat"; tone: Theme.sea }
    }
    VStack {
        name: "searchingGroup"
        spacing: 12
        HStack {
            spacing: 12
            Icon { name: "targetResourceIcon"; size: 84 }
            Label { name: "onGoingText"; size: 38; grow: 1; align: "start" }
        }
        HStack {
            spacing: 12
            Box {
                name: "searchingCatItems"
                component: "SearchCatList"
                across: true
                spacing: 12
                Prototype { SearchCatCell { name: "searchingCat" } }
            }
            VStack {
                grow: 1
                spacing: 12
                Gauge {
                    name: "searchProgress"
                    component: "ProgressGauge"
                    tone: Theme.sea
                    bar.name: "progressImage"
                    label.name: "progressText"
                }
                Caption { name: "getRewardText"; key: "ui.decoResourceSearchSlotItem.getReward" }
                PillButton { name: "AdBtn"; key: "ui.decoResourceSearchSlotItem.skip"; icon: "Ui.ad"; tone: Theme.ad; small: true }
                PillButton { name: "showResultButton"; key: "ui.decoResourceSearchSlotItem.showResult"; icon: "Ui.boat"; tone: Theme.go }
            }
        }
    }
    VStack {
        name: "lockedGroup"
        spacing: 12
        Icon { icon: "Ui.lock"; size: 120 }
        Caption { name: "openNextIsland"; key: "ui.decoResourceSearchSlotItem.openNextIsland" }
        VStack {
            name: "canUnlock"
            spacing: 12
            Caption { key: "ui.decoResourceSearchSlotItem.unlock" }
            CostButton { name: "unlockButton"; component: "UpgradeButton"; icon: "Price.Gold"; tone: Theme.gold }
        }
    }
}
