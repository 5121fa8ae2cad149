import kit

Popup {
    component: "NoticePopup"
    key: "ui.popup.title.notice"
    windowWidth: 984

    VStack {
        name: "textWindowRect"
        spacing: 36

        Icon { icon: "Ui.notice"; size: 132 }
        Inset {
            padding: 36

            Label { name: "messageText"; size: 40; align: "start"; minHeight: 240 }
        }
        PillButton { name: "doNotShowTodayButton"; key: "ui.popup.notice.doNotShowToday"; tone: Theme.quiet; small: true }
    }
    VStack {
        name: "imageWindowRect"
        active: false
        spacing: 36

        Tappable {
            name: "imageButton"
            justify: "center"
            minWidth: 864
            minHeight: 432
            radius: 36
            color: Theme.inset

            Icon { name: "bannerImage"; size: 432; fit: "contain"; radius: 30 }
            Icon { name: "loadingImage"; component: "LoadingSpinner"; icon: "Ui.spinner"; size: 150; anchors.centerIn: parent }
        }
        HStack {
            spacing: 24
            justify: "center"

            PillButton { name: "doNotShowTodayImageButton"; key: "ui.popup.notice.doNotShowToday"; tone: Theme.quiet; small: true }
            PillButton { name: "imageCloseButton"; key: "ui.btn.close"; small: true }
        }
    }
}
