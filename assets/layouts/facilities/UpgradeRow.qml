// Something to buy: its title, what it adds (the items put inside), and its price, which a lock can cover.
import kit

ListRow {
    id: row

    default property alias gains: gains.data
    property alias icon: picture.icon
    property alias key: title.key
    property alias button: button
    property alias lock: lock
    property alias lockKey: lockLabel.key
    // On one line, with a smaller button.
    property bool compact: false

    minHeight: 0
    padding: 12
    paddingBottom: 18
    spacing: 18

    Icon { id: picture; size: row.compact ? 72 : 102 }
    Box {
        grow: 1
        across: row.compact
        justify: "start"
        spacing: row.compact ? 24 : 0
        Label { id: title; size: row.compact ? 38 : 44; lines: 1; align: "start" }
        HStack { id: gains; justify: "start" }
    }
    Box {
        width: 372

        CostButton {
            id: button
            name: "UpgradeButton"
            component: "UpgradeButton"
            fields: ({ defaultUpgradeInterval: 0.3, speedUpTime: 0.05, upgradeTimeMod: 0.83, minInterval: 0.08 })
            width: 372
            minHeight: row.compact ? 102 : 144
            opacity: lock.active ? 0 : 1
            cost.size: row.compact ? 42 : 52
        }
        Lock { id: lock; active: false; anchors.fill: parent; Caption { id: lockLabel; grow: 1; lines: 2 } }
    }
}
