// A costume set in a CostumeSetList: its name, how much of it the cat owns, and its parts.
import kit

Card {
    component: "CostumeSetItem"
    padding: 18
    spacing: 12

    HStack {
        spacing: 12
        Icon { icon: "CostumeCategory.Set"; size: 60 }
        Label { name: "setNameText"; size: 40; bold: true; lines: 1; align: "start"; grow: 1 }
        Chip { name: "setPartCount"; icon: "Ui.paw"; label.name: "setPartCountText" }
    }
    Tiles {
        name: "setPartList"
        component: "CostumeItemList"
        columns: 4
        spacing: 12
        Prototype { CostumeCell { name: "part"; active: false } }
    }
}
