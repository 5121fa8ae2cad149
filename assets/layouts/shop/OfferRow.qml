// A timed offer in a list: its picture and value, what it holds, the time it has left and its price.
import kit

ListRow {
    id: row

    property color tone: Theme.coral

    widgets: "Button Image"
    spacing: 18
    color: "#FFF4EC"
    edge: row.tone
    edgeWidth: 5

    Node {
        width: 210
        height: 210
        Sunburst { anchors.centerIn: parent; size: 290 }
        Icon { name: "productThumbnail"; size: 200; anchors.centerIn: parent }
        Tag { name: "valueBadge"; active: false; color: row.tone; label.name: "valueText"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
        Tag { name: "discountBadge"; active: false; key: "ui.shop.offer.badge"; color: Theme.gold; anchors { left: parent.left; top: parent.top } }
    }
    VStack {
        grow: 1
        spacing: 6

        Label { name: "productTitleText"; size: 40; align: "start"; lines: 2 }
        Label { name: "catname"; size: 32; align: "start"; lines: 1; color: row.tone }
        Caption { name: "descText"; align: "start" }
        RewardContents { name: "rewardRow" }
        TimeLeftChip { name: "limitedTimeBanner"; active: false }
    }
    CostButton { name: "button"; tone: Theme.go; minWidth: 200; cost.size: 40 }
}
