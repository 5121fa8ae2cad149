// Every costume part there is, by where it comes from and by category, or by set.
import kit

Popup {
    component: "CostumeBookPopup"
    key: "ui.CostumeBookPopup.title"
    tall: true

    component BookTab: Tab {
        property alias count: countLabel

        component: "TabButton"
        across: false
        minWidth: 150
        paddingX: 6
        spacing: 0
        label.size: 30
        label.lines: 2
        Label { id: countLabel; size: 28; lines: 1; color: Theme.softInk }
    }

    TabBar {
        spacing: 3
        BookTab { name: "bookTabNone"; key: "ui.CostumeBookPopup.all"; count.name: "bookCountNone" }
        BookTab { name: "bookTabRandomBox"; key: "ui.luckyBox"; count.name: "bookCountRandomBox" }
        BookTab { name: "bookTabMileage"; key: "ui.mileage"; count.name: "bookCountMileage" }
        BookTab { name: "bookTabExchange"; key: "ui.trade"; count.name: "bookCountExchange" }
        BookTab { name: "bookTabShop"; key: "ui.shop"; count.name: "bookCountShop" }
    }
    Caption { name: "tabDesc"; lines: 2 }
    CostumeTabs { name: "categoryTabs" }
    HStack {
        spacing: 12
        justify: "end"
        Tappable {
            name: "toggleOwnedButton"
            across: true
            spacing: 12
            paddingX: 18
            minHeight: 84
            radius: 42
            color: Theme.inset
            Box {
                width: 60
                height: 60
                radius: 18
                color: Theme.white
                edge: Theme.edge
                edgeWidth: 4
                justify: "center"
                Glyph { name: "showOwnedCostumeOnlyObj"; mark: "check"; size: 48; color: Theme.go }
            }
            Label { key: "ui.CostumeBookPopup.ownedOnly"; size: 34; lines: 1 }
        }
    }
    Box {
        grow: 1
        ScrollList {
            name: "costumeNormalView"
            anchors.fill: parent
            list { name: "costumeBookNormalList"; component: "CostumeBookItemList"; columns: 4; spacing: 12 }
            Prototype { CostumeBookCell { name: "costume"; active: false } }
        }
        ScrollList {
            name: "costumeSetView"
            active: false
            anchors.fill: parent
            list { name: "costumeBookSetList"; component: "CostumeBookItemSetList"; spacing: 18 }
            Prototype {
                Card {
                    name: "set"
                    component: "CostumeBookSetItem"
                    active: false
                    padding: 18
                    spacing: 12
                    HStack {
                        spacing: 12
                        Icon { icon: "CostumeCategory.Set"; size: 60 }
                        Label { name: "setNameText"; size: 40; bold: true; lines: 1; align: "start"; grow: 1 }
                    }
                    Tiles {
                        name: "setPartList"
                        component: "CostumeBookItemList"
                        columns: 4
                        spacing: 12
                        Prototype { CostumeBookCell { name: "part"; active: false } }
                    }
                }
            }
        }
        Label { name: "thereIsNoCostumeText"; active: false; key: "ui.CostumeBookPopup.noCostume"; size: 40; color: Theme.softInk; anchors.centerIn: parent; width: 800 }
    }
}
