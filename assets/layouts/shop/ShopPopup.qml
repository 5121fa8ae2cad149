import kit

Popup {
    component: "ShopPopup"
    key: "ui.hud.shop"
    tone: Theme.coral
    tall: true

    // A group's title between two rules.
    component Header: HStack {
        property alias key: title.key
        property alias icon: picture.icon

        Divider { grow: 1 }
        Icon { id: picture; size: 60 }
        Label { id: title; size: 40; lines: 1 }
        Divider { grow: 1 }
    }
    // A product in a grid: its picture and name, and its price on the button.
    component Tile: Card {
        property alias tone: buy.tone

        widgets: "Button Image"
        scale: pressed ? 0.97 : 1
        width: 282
        padding: 18
        spacing: 6
        color: Theme.white
        edge: Theme.edge
        edgeWidth: 4

        Icon { name: "productThumbnail"; size: 168 }
        Label { name: "productTitleText"; size: 34; lines: 2; height: 90 }
        CostButton { id: buy; name: "button"; minWidth: 240; minHeight: 110; cost.size: 40; picture.size: 54 }
    }
    // A present of the shop: a free row, taken once.
    component Present: ListRow {
        property alias icon: picture.icon
        property alias key: title.key
        property alias desc: caption.key

        widgets: "Button Image"
        active: false
        scale: pressed ? 0.98 : 1
        spacing: 18
        color: Theme.white
        edge: Theme.butter
        edgeWidth: 5

        Icon { id: picture; size: 150 }
        VStack {
            grow: 1
            spacing: 6
            Label { id: title; size: 40; align: "start"; lines: 2 }
            Caption { id: caption; align: "start" }
        }
        PillButton { widgets: "Image"; key: "ui.btn.free"; small: true; minWidth: 210 }
    }
    ScrollList {
        name: "shopPopupScrollRect"
        spacing: 24

        Header { key: "ui.shop.daily"; icon: "Ui.calendar" }
        VStack {
            name: "dailyRewardProductList"
            component: "ShopProductList"
            Prototype { PackageRow { name: "dailyGift"; component: "ShopPackageItem"; active: false; edge: Theme.butter } }
        }

        ShopSeasonBlock { name: "seasonEventGroup" }

        VStack {
            name: "suggestionPackageGroup"
            active: false
            spacing: 18

            Header { key: "ui.shop.offers"; icon: "Ui.clock" }
            OfferRow { name: "suggestionProducItem"; component: "IAPSuggestionItem"; active: false }
            OfferRow { name: "suggestionProducItem_CatBooster"; component: "IAPSuggestionItem"; active: false; tone: Theme.gold }
        }

        VStack {
            name: "specialPackageGroup"
            spacing: 18

            Header { key: "ui.shop.packages"; icon: "Ui.gift" }
            VStack {
                name: "packageProductList"
                component: "ShopProductList"
                spacing: 18
                Prototype { PackageRow { name: "package"; component: "ShopPackageItem"; active: false } }
            }
        }
        VStack {
            name: "shopRandomBoxGroup"
            spacing: 18

            Header { key: "ui.shop.luckyBoxes"; icon: "Ui.star" }
            RateUpBanner { name: "rateUpEventBannerItem"; active: false; described: false }
            ListRow {
                name: "rateUpLuckyBoxItem"
                widgets: "Button Image"
                active: false
                spacing: 18
                color: "#FFF1EE"
                edge: Theme.coral
                edgeWidth: 5

                Node {
                    width: 210
                    height: 210
                    Sunburst { anchors.centerIn: parent; size: 300 }
                    Bobbing { anchors.centerIn: parent; Icon { name: "rateUpCatImage"; size: 170 } }
                    Tag { key: "ui.rateUp"; color: Theme.coral; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
                }
                VStack {
                    grow: 1
                    spacing: 6
                    Label { key: "ui.rateup_event_catItem"; size: 42; align: "start"; lines: 2 }
                    Caption { name: "rateUpText"; align: "start" }
                }
                CostButton { name: "rateUpButton"; tone: Theme.coral; minWidth: 240; picture.icon: "Price.Gem"; cost.name: "rateUpPriceText" }
            }
            VStack {
                name: "luckyBoxProductList"
                component: "ShopProductList"
                spacing: 18
                Prototype {
                    ListRow {
                        name: "luckyBoxItem"
                        component: "ShopLuckyBoxItem"
                        widgets: "Button Image"
                        active: false
                        spacing: 18
                        color: Theme.white
                        edge: Theme.butter
                        edgeWidth: 5

                        Node {
                            width: 210
                            height: 210
                            Sunburst { name: "highlight"; active: false; anchors.centerIn: parent; size: 300 }
                            Icon { name: "productThumbnail"; size: 210; anchors.centerIn: parent }
                        }
                        VStack {
                            grow: 1
                            spacing: 6
                            Label { name: "productTitleText"; size: 42; align: "start"; lines: 2 }
                            Caption { name: "descText"; align: "start" }
                        }
                        Tappable {
                            name: "button"
                            justify: "center"
                            width: 250
                            minHeight: 132
                            paddingX: 24
                            radius: 54
                            lip: pressed ? 5 : 14
                            gloss: true
                            color: available ? Theme.gems : Theme.off

                            HStack {
                                name: "priceRow"
                                spacing: 12
                                Icon { name: "costIcon"; size: 60 }
                                HudLabel { name: "costText"; size: 44; lines: 1 }
                            }
                            HStack {
                                name: "freeGachaSceneObject"
                                active: false
                                spacing: 12
                                Icon { icon: "Price.Ad"; size: 60 }
                                HudLabel { name: "freeGachaText"; size: 44; lines: 1 }
                            }
                            HStack {
                                name: "cooldown"
                                active: false
                                spacing: 9
                                Icon { icon: "Ui.clock"; size: 54 }
                                HudLabel { name: "cooldownTimer"; component: "CooldownTimer"; fields: ({ timeFormat: "Minutes" }); size: 38 }
                            }
                        }
                    }
                }
            }
        }

        Header { key: "ui.shop.costumeSets"; icon: "Ui.costume" }
        VStack {
            name: "costumeProductList"
            component: "ShopProductList"
            spacing: 18
            Prototype { PackageRow { name: "costumeSet"; component: "ShopPackageItem"; active: false; edge: Theme.lilac } }
        }
        VStack {
            name: "cotumeRotationPackageGroup"
            active: false
            spacing: 12

            Header { key: "ui.shop.rotation"; icon: "Ui.costume" }
            Label { name: "costumeRotationDateText"; size: 32; color: Theme.softInk }
            VStack {
                name: "costumeRotationProductList"
                component: "ShopProductList"
                spacing: 18
                Prototype { PackageRow { name: "rotationSet"; component: "ShopPackageItem"; active: false; edge: Theme.lilac } }
            }
        }

        Header { key: "ui.shop.gold"; icon: "Price.Gold" }
        Tiles {
            name: "goldProductList"
            component: "ShopProductList"
            columns: 3
            spacing: 18
            Prototype { Tile { name: "gold"; component: "ShopProductItem"; active: false; tone: Theme.gems } }
        }

        VStack {
            name: "gemGroup"
            spacing: 18

            Header { key: "ui.shop.gems"; icon: "Price.Gem" }
            Tiles {
                name: "gemProductList"
                component: "ShopProductList"
                columns: 3
                spacing: 18
                Prototype {
                    Tile {
                        name: "gem"
                        component: "GemItem"
                        active: false
                        tone: Theme.go
                        Tag { name: "hitBadge"; floating: true; active: false; x: -12; y: -12; color: Theme.coral; key: "ui.shop.popular" }
                        Tag { name: "bestBadge"; floating: true; active: false; x: -12; y: -12; color: Theme.gold; key: "ui.shop.bestValue" }
                    }
                }
            }
        }
        VStack {
            name: "eventGemGroup"
            active: false
            spacing: 18

            Header { key: "ui.shop.gemBonus"; icon: "Price.Gem" }
            GemBonusBanner { name: "gemEventItem"; active: false }
            Tiles {
                name: "eventGemProductList"
                component: "ShopProductList"
                columns: 3
                spacing: 18
                Prototype {
                    Tile {
                        name: "eventGem"
                        component: "GemBonusItem"
                        active: false
                        tone: Theme.go
                        Tag { name: "hitBadge"; floating: true; active: false; x: -12; y: -12; key: "ui.shop.popular" }
                        Tag { name: "bestBadge"; floating: true; active: false; x: -12; y: -12; color: Theme.gold; key: "ui.shop.bestValue" }
                        Tag { floating: true; anchors.right: parent.right; anchors.top: parent.top; anchors.rightMargin: -12; anchors.topMargin: 36; color: Theme.go; label.name: "bonusGemText"; label.size: 28 }
                    }
                }
            }
        }

        Header { key: "ui.shop.adTickets"; icon: "Resource.adTicket" }
        Tiles {
            name: "adTicketProductList"
            component: "ShopProductList"
            columns: 3
            spacing: 18
            Prototype { Tile { name: "adTicket"; component: "ShopProductItem"; active: false; tone: Theme.go } }
        }
        // The workshop's materials, a thousand of each.
        ListRow {
            name: "decoPackageRow"
            spacing: 18
            color: Theme.white
            edge: Theme.lilac
            edgeWidth: 5

            Icon { icon: "Shop.decopackage"; size: 180 }
            VStack {
                grow: 1
                spacing: 6
                Label { key: "shopItem.decopackage"; size: 42; align: "start"; lines: 2 }
                Caption { key: "shopItem.decopackage.description"; align: "start" }
            }
            CostButton { name: "buyDecoPackageButton"; tone: Theme.go; minWidth: 210; picture.active: false; cost.name: "buyDecoPackagePriceText"; cost.size: 40 }
        }

        // A free draw ticket for every thirty ads watched.
        ListRow {
            name: "adRepeatReward"
            component: "AdRepeatRewardItem"
            spacing: 18
            color: Theme.white
            edge: Theme.gems
            edgeWidth: 5

            Icon { icon: "Resource.freeItemGachaTicket"; size: 150 }
            VStack {
                grow: 1
                spacing: 9
                Label { key: "ui.shop.adBonus"; size: 36; align: "start"; lines: 2 }
                Gauge { name: "adProgress"; component: "ProgressGauge"; tone: Theme.gems; bar.name: "progressImage"; label.name: "progressText" }
            }
            PillButton {
                name: "getRewardButton"
                key: "ui.btn.get"
                tone: Theme.go
                small: true
                minWidth: 210
                Sparkles { name: "receiveColor" }
                Badge { name: "receiveCaption" }
            }
        }
        // Two presents of the shop, each taken once.
        Present { name: "getFreeGiantCandyButton"; icon: "CatEffect.giantCandy"; key: "ui.shop.freeGiantCandy"; desc: "ui.shop.freeGiantCandy.desc" }
        Present { name: "buyCollectCatFeatureButton"; icon: "Ui.paw"; key: "ui.shop.collectCats"; desc: "ui.shop.collectCats.desc" }

        Caption { key: "ui.shop.nothingCostsMoney" }
    }
}
