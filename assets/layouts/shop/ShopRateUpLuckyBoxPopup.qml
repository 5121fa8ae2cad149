import kit

LuckyBoxScreen {
    component: "ShopRateUpLuckyBoxPopup"
    key: "ui.rateup_event_catItem"
    tone: Theme.coral
    // The cat gives up a little room, so that what the box holds shows two rows and more.
    stageHeight: 640

    HStack {
        justify: "center"
        spacing: 12
        Tag { key: "ui.rateUp"; color: Theme.coral }
        Tag { name: "deliveryCatName"; color: Theme.butter; label.name: "deliveryCatNameText"; label.outline: "#B07A12" }
    }
    below: [
        TabBar {
            Tab { name: "eventTab"; component: "TabButton"; key: "ui.event"; icon: "Ui.star"; tone: Theme.coral }
            Tab { name: "rewardTab"; component: "TabButton"; key: "ui.pacakgeItems"; icon: "Ui.gift"; tone: Theme.coral }
        },
        // The featured cat's week.
        Inset {
            name: "eventView"
            height: 236
            padding: 18
            spacing: 6
            justify: "center"
            HStack {
                spacing: 12
                Icon { name: "catItemImage"; size: 84 }
                VStack {
                    grow: 1
                    spacing: 0
                    Caption { name: "eventDescText"; align: "start" }
                    Label { name: "eventDateText"; size: 34; color: Theme.softInk; align: "start" }
                }
            }
        },
        // What the box holds, at this week's rates, in the same room as the week's own view: two rows and a
        // glimpse of the next, which the list scrolls to.
        ScrollList {
            name: "rewardView"
            active: false
            height: 236
            spacing: 6

            VStack {
                name: "rewardList"
                component: "ItemRateInfoList"
                spacing: 6

                Prototype {
                    ListRow {
                        name: "rate"
                        component: "ItemRateInfoItem"
                        active: false
                        minHeight: 72
                        padding: 4
                        spacing: 12

                        Node {
                            width: 66
                            height: 66
                            Box { name: "highlightBg"; active: false; anchors.fill: parent; radius: 20; color: Theme.butter }
                            Icon { name: "thumbnail"; size: 60; anchors.centerIn: parent }
                            Icon { name: "grade"; size: 30; anchors { left: parent.left; top: parent.top; margins: -6 } }
                            HudLabel { name: "count"; size: 24; anchors { right: parent.right; bottom: parent.bottom; margins: -4 } }
                        }
                        HStack {
                            grow: 1
                            spacing: 12
                            justify: "start"
                            Label { name: "nameText"; size: 32; lines: 1; align: "start"; grow: 1 }
                            Tag { name: "rateUp"; active: false; color: Theme.coral; key: "ui.rateinfo.rateUp"; label.size: 26 }
                        }
                        Label { name: "probabilityText"; size: 34; lines: 1; color: Theme.ink }
                    }
                }
            }
        },
        HStack {
            name: "gachaCeilingCheckUI"
            active: false
            spacing: 18
            Portrait { size: 96; picture.name: "gachaCeilingCatThumbnail" }
            VStack {
                grow: 1
                spacing: 6
                Gauge { name: "gachaCeilingCheckGauge"; component: "ProgressGauge"; tone: Theme.coral; bar.name: "progressImage"; label.name: "progressText" }
                Caption { name: "gachaCeilingText"; align: "start" }
            }
            RoundButton { name: "gachaCeilingInfoButton"; icon: "Ui.question"; size: 84 }
        }
    ]
}
