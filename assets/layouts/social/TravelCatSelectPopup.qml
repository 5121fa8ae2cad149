import kit

Popup {
    component: "TravelCatSelectPopup"
    key: "ui.travel.select.title"
    tone: Theme.sea
    tall: true
    card.spacing: 12

    Inset {
        grow: 1
        padding: 6
        ScrollList {
            columns: 3
            list { name: "travelCatList"; component: "TravelCatList"; justify: "center"; spacing: 9 }
            Prototype { CatCell { name: "cat" } }
        }
    }
    HStack {
        spacing: 18
        Box {
            width: 288
            height: 366
            justify: "center"
            CatCell { name: "selectedCatItem"; active: false }
            Caption { name: "noSelectedCat"; key: "ui.travel.select.choose"; anchors.centerIn: parent; width: 240 }
        }
        Tappable {
            name: "messageArea"
            grow: 1
            // A whole message of 80 characters stays in sight, in Japanese too.
            TextField { name: "messageInputField"; key: "ui.travel.select.message"; limit: 80; counted: true; wraps: true; height: 330; editor.font.pixelSize: 34 }
        }
    }
    Answers { cancel.key: "ui.btn.cancel"; confirm.key: "ui.travel.send"; confirm.components: ["PlayClickFx"] }
}
