import kit

Popup {
    component: "SeasonEventInfoPopup"
    key: "ui.seasonEventInfo.title"
    tone: Theme.lilac
    card.spacing: 30

    component PointPack: Card {
        property string buttonName
        property string titleName
        property string priceName
        property int amount: 1

        grow: 1
        padding: 18
        spacing: 12
        color: Theme.white
        edge: Theme.lilac
        edgeWidth: 5

        Box {
            width: 220
            height: 170
            radius: 36
            color: "#EFE8FF"
            justify: "center"
            across: true
            spacing: 0

            Icon { name: "seasonPtnBG"; anchors.fill: parent; fit: "stretch" }

            Icon { name: "seasonEventPointIcon"; icon: "Resource.seasonEventPoint"; size: amount > 20 ? 96 : 120 }
            Icon { name: "seasonEventPointIcon"; active: amount > 20; icon: "Resource.seasonEventPoint"; size: 96 }
        }
        Label { name: titleName; size: 36; lines: 2; height: 96 }
        CostButton { name: buttonName; icon: "Price.Cash"; tone: Theme.go; minWidth: 260; cost.name: priceName; cost.size: 40 }
    }

    Box {
        height: 200
        radius: 42
        color: "#EFE8FF"
        justify: "center"

        Icon { name: "seasonTitleBanner"; anchors.fill: parent; fit: "stretch" }
        Label { name: "titleText"; size: 46; bold: true; lines: 2 }
    }
    Label { name: "contentsText"; size: 36; align: "start" }
    HStack {
        spacing: 24
        PointPack { buttonName: "buySeasonEventPointSmallBtn"; titleName: "buySeasonEventPointSmallText"; priceName: "buySeasonEventPointSmallPriceText"; amount: 20 }
        PointPack { buttonName: "buySeasonEventPointLargeBtn"; titleName: "buySeasonEventPointLargeText"; priceName: "buySeasonEventPointLargePriceText"; amount: 100 }
    }
}
