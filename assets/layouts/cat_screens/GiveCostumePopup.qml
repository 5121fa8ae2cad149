// The question before parts move between the inventory and a cat, with the cat's costume bonus before and after.
import kit

Popup {
    component: "GiveCostumePopup"
    key: "ui.popup.givecostume.title"

    Label { name: "messageText"; size: 40 }
    Inset {
        height: 276
        ScrollList {
            across: true
            anchors.fill: parent
            list { name: "costumeItemList"; component: "CostumeItemList"; spacing: 12 }
            Prototype { CostumeCell { name: "costume"; active: false } }
        }
    }
    Label { name: "giveUnderGradeText"; active: false; key: "ui.popup.givecostume.undergrade"; size: 34; color: Theme.danger }
    VStack {
        spacing: 9
        Caption { name: "estimatedResultText" }
        HStack {
            spacing: 24
            justify: "center"
            Chip { icon: "Etc.catBonusUpgrade_costume"; label.name: "bonusBeforeText" }
            Glyph { mark: "right"; size: 48; color: Theme.go }
            Chip { icon: "Etc.catBonusUpgrade_costume"; color: "#DFF5E3"; label { name: "bonusAfterText"; color: Theme.go } }
        }
    }
    Answers { cancel.key: "ui.btn.cancel"; confirm.key: "ui.btn.ok" }
}
