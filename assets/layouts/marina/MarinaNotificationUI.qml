import kit

WorldLabel {
    component: "MarinaNotificationUI"
    nearDistance: 90

    Bobbing {
        name: "notiIcon"
        paddingBottom: 36
        Balloon {
            minWidth: 0
            paddingX: 18
            label.visible: false
            Icon { name: "visitReady"; icon: "Ui.cat"; size: 96 }
            Icon { name: "travelReturn"; icon: "Hud.travel"; size: 96 }
            Icon { name: "searchReady"; icon: "Ui.search"; size: 96 }
            Icon { name: "canSkip"; icon: "Ui.ad"; size: 96 }
        }
    }
}
