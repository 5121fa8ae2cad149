// The costume category tabs of the wardrobe, the hand-over and the book: one picture a category, and the name
// of the chosen one under them.
import kit

VStack {
    component: "CostumeCategoryTabs"
    spacing: 6

    component CategoryTab: Tab { component: "TabButton"; minWidth: 96; minHeight: 96; paddingX: 6; picture.size: 72 }

    TabBar {
        spacing: 3
        padding: 6
        CategoryTab { name: "All"; icon: "CostumeCategory.All" }
        CategoryTab { name: "Back"; icon: "CostumeCategory.Back" }
        CategoryTab { name: "Bracelet"; icon: "CostumeCategory.Bracelet" }
        CategoryTab { name: "Glasses"; icon: "CostumeCategory.Glasses" }
        CategoryTab { name: "Hat"; icon: "CostumeCategory.Hat" }
        CategoryTab { name: "Mask"; icon: "CostumeCategory.Mask" }
        CategoryTab { name: "Necklace"; icon: "CostumeCategory.Necklace" }
        CategoryTab { name: "Set"; icon: "CostumeCategory.Set"; tone: Theme.gems }
    }
    Caption { name: "categoryName"; lines: 1 }
}
