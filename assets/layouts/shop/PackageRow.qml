// A bundle or a set in a list, with what it holds, its price and, for a sale, its time left.
import kit

ListRow {
    widgets: "Button Image"
    spacing: 18
    color: Theme.white
    edge: Theme.rose
    edgeWidth: 5

    VStack {
        spacing: 0
        Icon { name: "productThumbnail"; size: 210 }
        Tag { name: "valueBadge"; active: false; color: Theme.coral; label.name: "valueText" }
    }
    VStack {
        grow: 1
        spacing: 6

        Label { name: "productTitleText"; size: 42; align: "start"; lines: 2 }
        Caption { name: "descText"; align: "start" }
        RewardContents { name: "rewardRow" }
        TimeLeftChip { name: "limitedTimeBanner"; active: false }
    }
    CostButton { name: "button"; tone: Theme.go; minWidth: 210; cost.size: 40 }
}
