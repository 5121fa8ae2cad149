// A bundle or a set in a list, with what it holds, its price and, for a sale, its time left.
import kit

ListRow {
    widgets: "Button Image"
    spacing: 18
    color: Theme.white
    edge: Theme.rose
    edgeWidth: 5
    // A screen that keeps the row at one height caps its words, which then shrink to fit.
    property alias titleLines: title.lines
    property alias descLines: desc.lines

    VStack {
        spacing: 0
        Icon { name: "productThumbnail"; size: 210 }
        Tag { name: "valueBadge"; active: false; color: Theme.coral; label.name: "valueText" }
    }
    VStack {
        grow: 1
        spacing: 6

        Label { id: title; name: "productTitleText"; size: 42; align: "start"; lines: 2 }
        Caption { id: desc; name: "descText"; align: "start" }
        RewardContents { name: "rewardRow" }
        TimeLeftChip { name: "limitedTimeBanner"; active: false }
    }
    CostButton { name: "button"; tone: Theme.go; minWidth: 210; cost.size: 40 }
}
