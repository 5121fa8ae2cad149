import kit

Popup {
    component: "IAPSuggestionPopup"
    key: "ui.IAPSuggestionPopup.title"
    tone: Theme.coral
    card.spacing: 24

    // The offer itself: the box, what is in it and what it does for the island.
    component Detail: VStack {
        id: detail

        property color tone: Theme.coral

        spacing: 12

        Tappable {
            name: "button"
            width: 420
            height: 360
            justify: "center"
            color: "#00FFFFFF"
            lip: 0

            Sunburst { anchors.centerIn: parent; size: 460 }
            Bobbing { Icon { name: "productThumbnail"; size: 330 } }
            Tag { name: "valueBadge"; active: false; color: detail.tone; label.name: "valueText"; label.size: 44; anchors { right: parent.right; bottom: parent.bottom } }
            Tag { name: "discountBadge"; active: false; key: "ui.shop.offer.badge"; color: Theme.gold; anchors { left: parent.left; top: parent.top } }
        }
        Heading { name: "productTitleText"; size: 52 }
        Label { name: "catname"; size: 38; color: detail.tone; lines: 1 }
        Label { name: "descText"; size: 36; color: Theme.softInk }
        RewardContents { name: "rewardRow"; justify: "center" }
        Inset {
            spacing: 9
            HStack {
                name: "majorEffect"
                spacing: 12
                Icon { icon: "Ui.upgrade"; size: 54 }
                Label { name: "rewardEffectText1"; size: 36; grow: 1; align: "start" }
            }
            HStack {
                spacing: 12
                Icon { name: "gradeIcon"; size: 48 }
                Label { name: "productNameText"; size: 34; grow: 1; align: "start"; lines: 1 }
            }
            Label { name: "rewardEffectText2"; size: 34; color: Theme.softInk }
        }
        // Keeps the offer's end; the screen's own line below shows the time.
        Node {
            name: "limitedTimeBanner"
            active: false
            floating: true
            opacity: 0
            Label { name: "eventTimer"; component: "CooldownTimer"; size: 32; lines: 1 }
        }
    }

    Detail { name: "iapSuggestionDetailItem"; component: "IAPSuggestionDetailItem" }
    Detail { name: "iapSuggestionDetailItem_CatBooster"; component: "IAPSuggestionDetailItem"; tone: Theme.gold }

    HStack {
        spacing: 12
        justify: "center"
        Icon { name: "leftTimeRoot"; icon: "Ui.clock"; size: 54 }
        Label { key: "ui.IAPSuggestionPopup.endsIn"; size: 36; lines: 1; color: Theme.softInk }
        Label { name: "leftTimeText"; size: 40; lines: 1 }
    }
    HStack {
        spacing: 24
        justify: "center"
        Label { name: "beforePriceText"; size: 40; color: Theme.softInk; rich: true }
        CostButton { name: "buyButton"; tone: Theme.go; minWidth: 420; minHeight: 150; picture.active: false; cost.name: "priceText" }
    }
}
