// Where a costume part is: in the chest, on which cats, and owned by which.
import kit

Popup {
    component: "CostumeTrackingPopup"
    key: "ui.costumeTracking.title"
    tall: true

    component Title: Heading { size: 40; align: "start" }
    component Nobody: Caption { active: false; minHeight: 96 }
    component Cats: ScrollList {
        across: true
        height: 390
        Prototype { CatCell { name: "cat"; active: false } }
    }

    HStack {
        spacing: 24
        Tiles {
            name: "costumeItem"
            component: "CostumeItemList"
            columns: 1
            Prototype { CostumeCell { name: "costume"; active: false } }
        }
        Chip {
            name: "isInInventoryGO"
            icon: "Hud.inventory"
            grow: 1
            Label { key: "ui.costumeTracking.inChest"; size: 36; lines: 1 }
            // In ink like the words before it: a white outlined digit on the pale chip reads as a ring.
            Label { name: "inventoryCountText"; size: 40; lines: 1 }
        }
    }
    Title { name: "equippedCatTitle"; key: "ui.costumeTracking.wearing" }
    Box {
        Cats { list { name: "equippedCatList"; component: "CatList" } }
        Nobody { name: "noEquippedCats"; key: "ui.costumeTracking.nobodyWears"; anchors.centerIn: parent }
    }
    Title { name: "ownedCatTitle"; key: "ui.costumeTracking.owning" }
    Box {
        Cats { list { name: "ownedOnlyCatList"; component: "CatList" } }
        Nobody { name: "noOwnedCats"; key: "ui.costumeTracking.nobodyOwns"; anchors.centerIn: parent }
    }
}
