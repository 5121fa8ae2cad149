// What the player holds for crafting: gems and the four materials.
import kit

HStack {
    component: "CraftResourceUI"
    spacing: 9
    justify: "center"

    Chip { icon: "Price.Gem"; minHeight: 60; paddingX: 15; picture.size: 42; label.name: "gemText"; label.size: 32 }
    Chip { icon: "Resource.wood"; minHeight: 60; paddingX: 15; picture.size: 42; label.name: "woodText"; label.size: 32 }
    Chip { icon: "Resource.cloth"; minHeight: 60; paddingX: 15; picture.size: 42; label.name: "clothText"; label.size: 32 }
    Chip { icon: "Resource.seed"; minHeight: 60; paddingX: 15; picture.size: 42; label.name: "seedText"; label.size: 32 }
    Chip { icon: "Resource.shootingStar"; minHeight: 60; paddingX: 15; picture.size: 42; label.name: "shootingStarText"; label.size: 32 }
}
