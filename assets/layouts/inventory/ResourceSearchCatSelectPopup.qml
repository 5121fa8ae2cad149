import kit

Popup {
    component: "ResourceSearchCatSelectPopup"
    key: "ui.ResourceSearchCatSelectPopup.title"
    tone: Theme.sea
    tall: true
    card.spacing: 12

    HStack {
        spacing: 12
        padding: 12
        radius: 42
        color: "#FFF1C9"
        Icon { name: "luckyCharacterImage"; size: 96 }
        Label { name: "luckyCharacterDescText"; size: 36; grow: 1; align: "start" }
    }
    Inset {
        grow: 1
        padding: 6
        ScrollList {
            columns: 4
            list { name: "searchCatList"; component: "SearchCatList"; justify: "center"; spacing: 9 }
            Prototype { SearchCatCell { name: "candidate" } }
        }
        Caption { name: "noCatText"; key: "ui.ResourceSearchCatSelectPopup.noCat"; anchors.centerIn: parent }
    }
    HStack {
        spacing: 18
        Box {
            name: "selectedSearchCatList"
            component: "SearchCatList"
            across: true
            spacing: 12
            minHeight: 330
            Prototype { SearchCatCell { name: "picked" } }
        }
        VStack {
            grow: 1
            spacing: 6
            Caption { key: "ui.ResourceSearchCatSelectPopup.successRate" }
            Label { name: "successProbText"; size: 72; color: Theme.go }
        }
    }
    Answers { cancel.key: "ui.btn.cancel"; confirm.key: "ui.ResourceSearchCatSelectPopup.send"; confirm.components: ["PlayClickFx"] }
}
