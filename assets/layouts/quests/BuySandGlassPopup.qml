import kit

Popup {
    component: "BuySandGlassPopup"
    key: "ui.BuySandGlassPopup.title"
    tone: Theme.gems

    Box {
        width: 240
        height: 240
        justify: "center"
        Sunburst { anchors.centerIn: parent; size: 260 }
        Icon { icon: "Resource.sandGlass"; size: 180 }
    }
    Label { name: "messageText"; size: 40; minHeight: 120 }
    Chip { name: "resourceGroup"; picture.name: "resourceImage"; label.name: "resourceText"; label.size: 46; minHeight: 96 }
    Answers { cancel.key: "ui.btn.cancel"; confirm.key: "ui.BuySandGlassPopup.buy" }
}
