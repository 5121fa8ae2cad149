// The shop's season block: two packs of season points, while a season runs.
import kit

VStack {
    component: "ShopSeasonBlock"
    spacing: 18

    component Pack: Card {
        property string buttonName
        property string titleName
        property string priceName
        property bool large: false

        grow: 1
        padding: 18
        spacing: 6
        color: Theme.white
        edge: Theme.lilac
        edgeWidth: 5

        Box {
            width: 220
            height: 150
            radius: 36
            color: "#EFE8FF"
            across: true
            justify: "center"
            spacing: 0

            Icon { name: "seasonPtnBG"; anchors.fill: parent; fit: "stretch" }
            Icon { name: "seasonEventPointIcon"; icon: "Resource.seasonEventPoint"; size: large ? 92 : 116 }
            Icon { name: "seasonEventPointIcon"; active: large; icon: "Resource.seasonEventPoint"; size: 92 }
        }
        Label { name: titleName; size: 34; lines: 2; height: 90 }
        CostButton { name: buttonName; icon: "Price.Cash"; tone: Theme.go; minWidth: 240; minHeight: 110; cost.name: priceName; cost.size: 40 }
    }

    VStack {
        name: "seasonEventCard"
        active: false
        spacing: 18

        HStack {
            Divider { grow: 1 }
            Icon { name: "seasonEventIcon"; icon: "Hud.season"; size: 60 }
            Label { name: "seasonEventGroupTitleText"; size: 40; lines: 1 }
            Divider { grow: 1 }
        }
        HStack {
            spacing: 24
            Pack { buttonName: "seasonPointSmallButton"; titleName: "buySeasonEventPointSmallText"; priceName: "seasonPointSmallPriceText" }
            Pack { buttonName: "seasonPointLargeButton"; titleName: "buySeasonEventPointLargeText"; priceName: "seasonPointLargePriceText"; large: true }
        }
    }
}
