import kit
import "../facilities"

FacilitySheet {
    component: "DecoSetPopup"
    tone: Theme.lilac

    besideLevel: [
        Chip {
            icon: "Ui.trophy"
            label.name: "completedSetCountText"
            color: Theme.white
        },
        Chip {
            icon: "Price.Gold"
            label.name: "totalSetBonusText"
            color: "#FFF1C9"
        }
    ]
    Caption { key: "ui.decoSetPopup.hint" }
    ScrollList {
        across: true
        list { name: "setListShort"; component: "DecoSetList" }
        Prototype { DecoSet { name: "set" } }
    }
    ScrollList {
        name: "specialSets"
        across: true
        list { name: "setListLong"; component: "DecoSetList" }
        Prototype { DecoSet { name: "specialSet" } }
    }
    PillButton { name: "searchButton"; key: "ui.decoSetPopup.search"; icon: "Hud.searchDecoResource"; tone: Theme.sea }
}
