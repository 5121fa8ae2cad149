// The search at the pier. The island stays in view; only this panel covers its lower edge.
import kit

Sheet {
    component: "DecoResourceSearchEventPopup"
    key: "ui.catSearch.sendTitle"
    tone: Theme.sea
    closable: false
    fields: ({ enlargeScale: 1.03, duration: 0.1 })

    Caption { name: "sendingText"; key: "ui.catSearch.sending" }
    VStack {
        name: "arriveUIGroup"
        spacing: 12
        Caption { key: "ui.catSearch.collect" }
        Box {
            name: "searchCatList"
            component: "SearchCatList"
            across: true
            spacing: 24
            justify: "center"
            Prototype { SearchCatCell { name: "homeCat" } }
        }
    }
}
