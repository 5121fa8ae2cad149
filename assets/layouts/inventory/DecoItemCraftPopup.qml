import kit
import "../shop"

Popup {
    component: "DecoItemCraftPopup"
    key: "facilityName.atelier"
    tone: Theme.lilac
    tall: true
    card.spacing: 12

    HStack {
        DecoSet { name: "setItem"; width: 228; height: 300 }
        VStack {
            grow: 1
            spacing: 12
            Caption { name: "hintText"; key: "ui.DecoItemCraftPopup.hint"; align: "start" }
            HStack {
                name: "buyByGemGroup"
                justify: "start"
                spacing: 9
                ResourceBuyButton {}
                ResourceBuyButton {}
                ResourceBuyButton {}
                ResourceBuyButton {}
            }
            PillButton {
                name: "buyResourcePackageButton"
                small: true
                tone: Theme.gold
                icon: "Ui.gift"
                key: "ui.DecoItemCraftPopup.package"
                HudLabel { name: "buyDecoPackagePriceText"; size: 34 }
            }
        }
    }
    CraftResourceStrip {}
    ScrollList {
        name: "scrollRect"
        spacing: 18

        VStack {
            name: "recipeView"
            spacing: 12
            HStack {
                Divider { grow: 1 }
                Icon { icon: "Ui.book"; size: 60 }
                Label { key: "ui.DecoItemCraftPopup.recipes"; size: 40; lines: 1 }
                Divider { grow: 1 }
            }
            Caption { name: "recipeDescText" }
            Box {
                columns: 3
                spacing: 12
                justify: "center"
                name: "decoRecipeItemList"
                component: "DecoRecipeItemList"
                Prototype { DecoCell { name: "recipe"; component: "DecoRecipeItem" } }
            }
        }
        VStack {
            name: "ssRecipeView"
            spacing: 12
            Caption { name: "noSSDecoItemText"; key: "ui.DecoItemCraftPopup.noSSDecoItem" }
            Box {
                columns: 3
                spacing: 12
                justify: "center"
                name: "ssDecoRecipeItemList"
                component: "DecoRecipeItemList"
                fields: ({ isSSRecipe: true })
                Prototype { DecoCell { name: "ssRecipe"; component: "DecoRecipeItem" } }
            }
        }
        VStack {
            name: "craftView"
            spacing: 12
            HStack {
                Divider { grow: 1 }
                Icon { icon: "Ui.hammer"; size: 60 }
                Label { key: "ui.DecoItemCraftPopup.craft"; size: 40; lines: 1 }
                Divider { grow: 1 }
            }
            Caption { name: "craftDescText" }
            Box {
                columns: 3
                spacing: 12
                justify: "center"
                name: "decoCraftItemList"
                component: "DecoCraftItemList"
                Prototype { DecoCell { name: "craft"; component: "DecoCraftItem" } }
            }
        }
    }
}
