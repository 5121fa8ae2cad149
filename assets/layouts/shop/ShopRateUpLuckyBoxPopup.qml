import kit

LuckyBoxScreen {
    component: "ShopRateUpLuckyBoxPopup"
    key: "ui.rateup_event_catItem"
    tone: Theme.coral

    HStack {
        justify: "center"
        spacing: 12
        Tag { key: "ui.rateUp"; color: Theme.coral }
        Tag { name: "deliveryCatName"; color: Theme.butter; label.name: "deliveryCatNameText"; label.outline: "#B07A12" }
    }
    below: [
        Inset {
            padding: 18
            spacing: 6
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
        }
    ]
}
