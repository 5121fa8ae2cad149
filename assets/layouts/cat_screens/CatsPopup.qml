import kit
import "../shop"

Popup {
    id: screen

    component: "CatsPopup"
    key: "ui.hud.cat"
    tall: true
    readonly property int promotionHeight: 384

    component Page: ScrollList {
        columns: 3
        Prototype { CatCell { name: "cat"; active: false } }
    }

    TabBar {
        Tab { name: "island"; component: "TabButton"; key: "ui.catsPopup.island"; icon: "Ui.island" }
        Tab {
            name: "all"
            component: "TabButton"
            key: "ui.catsPopup.all"
            icon: "Ui.book"
            Badge { name: "inviteNotiIcon"; active: false }
        }
    }
    HStack {
        paddingX: 12
        Chip { icon: "Ui.home"; label.name: "residentCountText" }
        Spacer {}
        PillButton { name: "sortButton"; small: true; tone: Theme.quiet; minWidth: 330; picture { name: "sortModeButtonIcon"; active: true } label.name: "sortModeText" }
    }
    // An event of the shop, when one runs: the featured cat, or a bundle that brings a cat. Which of them shows
    // is drawn each time the list opens, so both take one height and the cats below stay where the player saw
    // them last. Only the one drawn is made.
    Later { name: "rateUpItem"; RateUpBanner { height: screen.promotionHeight } }
    Later {
        name: "packageItem"
        PackageRow {
            component: "ShopPackageItem"
            height: screen.promotionHeight
            titleLines: 1
            descLines: 3
        }
    }
    Page { name: "residentContainer"; list { name: "residentList"; component: "CatList" } }
    Later { name: "allContainer"; Page { list { name: "allList"; component: "CatList" } } }
}
