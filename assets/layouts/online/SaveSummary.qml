// One save at a glance: what it earns, its gems, its cats, and how long it was played.
import kit

Inset {
    id: summary

    property string icon

    component: "SaveDataInfoUI"

    HStack {
        spacing: 12
        Icon { icon: summary.icon; size: 84 }
        Heading { name: "saveDataTitle"; size: 44 }
    }
    Caption { name: "noDataText"; active: false; minHeight: 120 }
    VStack {
        name: "dataObject"
        spacing: 12

        HStack {
            spacing: 12
            Chip { icon: "Price.Gold"; label.name: "saveGoldText"; label.size: 34; color: Theme.paper; grow: 1; paddingX: 18 }
            Chip { icon: "Price.Gem"; label.name: "saveGemText"; label.size: 34; color: Theme.paper; paddingX: 18 }
            Chip { icon: "Ui.cat"; label.name: "saveResidentCatNumberText"; label.size: 34; color: Theme.paper; paddingX: 18 }
        }
        Label { name: "playingTimeText"; size: 38; lines: 1 }
        Caption { name: "saveDateText"; lines: 1 }
    }
}
