import kit

Popup {
    component: "SettingsPopup"
    key: "ui.settings.title"
    tall: true

    component Section: Inset {
        property alias icon: picture.icon
        property alias key: heading.key

        HStack {
            justify: "start"
            spacing: 12
            Icon { id: picture; size: 66 }
            Label { id: heading; size: 40; align: "start"; grow: 1 }
        }
    }
    component SwitchRow: HStack {
        property alias icon: picture.icon
        property alias key: label.key
        property alias toggle: toggle.name

        minHeight: 96
        spacing: 12

        Icon { id: picture; size: 66 }
        Label { id: label; size: 40; align: "start"; grow: 1 }
        Switch { id: toggle }
    }
    component Choice: Box {
        id: choice

        property alias key: label.key
        property alias lines: label.lines

        widgets: "Toggle"
        solid: true
        height: 108
        paddingX: 12
        justify: "center"
        radius: 42
        lip: 7
        color: checked ? Theme.butter : Theme.white
        edge: checked ? Theme.gold : Theme.edge
        edgeWidth: 4

        Label { id: label; name: "Label"; size: 36; lines: 1 }
    }
    component Link: PillButton { small: true; stretch: true; tone: Theme.quiet }

    ScrollList {
        Inset {
            SwitchRow { icon: "Ui.music"; key: "ui.settings.bgm"; toggle: "bgmToggle" }
            SwitchRow { icon: "Ui.sound"; key: "ui.settings.sfx"; toggle: "sfxSoundToggle" }
        }
        Tiles {
            columns: 2

            PillButton {
                name: "authButton"
                icon: "Ui.cloud"
                key: "ui.settings.account"
                tone: Theme.ad
                stretch: true

                Icon { name: "isAuthenticated"; icon: "Ui.check"; size: 54 }
            }
            PillButton { name: "tipButton"; icon: "Ui.help"; key: "ui.settings.tips"; tone: Theme.gold; stretch: true }
        }
        Section {
            icon: "Ui.graphics"
            key: "ui.settings.graphics"

            Tiles {
                name: "graphicsToggleGroup"
                widgets: "ToggleGroup"
                columns: 3
                spacing: 12

                Choice { name: "low"; key: "ui.graphicSetting.low" }
                Choice { name: "medium"; key: "ui.graphicSetting.medium" }
                Choice { name: "high"; key: "ui.graphicSetting.high" }
                Choice { name: "veryHigh"; key: "ui.graphicSetting.veryHigh" }
                Choice { name: "automatic" }
            }
        }
        Section {
            icon: "Ui.language"
            key: "ui.settings.language"

            Tiles { name: "languageToggleGroup"; widgets: "ToggleGroup"; columns: 3; spacing: 12; Prototype { Choice { name: "choice"; lines: 2 } } }
        }
        Section {
            icon: "Price.Gold"
            key: "ui.settings.numberFormat"

            Tiles { name: "numberFormatToggleGroup"; widgets: "ToggleGroup"; columns: 2; spacing: 12; Prototype { Choice { name: "choice" } } }
        }
        Inset {
            SwitchRow { icon: "Ui.bell"; key: "ui.settings.notification"; toggle: "useNotificationToggle" }
            SwitchRow { icon: "Ui.boat"; key: "ui.settings.notification.marina"; toggle: "marinaNotificationToggle" }
            SwitchRow { icon: "Ui.meal"; key: "ui.settings.notification.meal"; toggle: "mealNotificationToggle" }
            SwitchRow { icon: "Ui.chat"; key: "ui.settings.notification.chat"; toggle: "chatNotificationToggle" }
        }
        Tiles {
            columns: 2
            spacing: 12

            Link { name: "noticeButton"; icon: "Ui.notice"; key: "ui.settings.notice" }
            Link { name: "couponButton"; icon: "Ui.coupon"; key: "ui.settings.coupon" }
            Link { name: "reviewButton"; icon: "Ui.star"; key: "ui.settings.review" }
            Link { name: "bugReportButton"; icon: "Ui.mail"; key: "ui.settings.bugReport" }
            Link { name: "termsOfServiceButton"; icon: "Ui.book"; key: "ui.settings.terms" }
            Link { name: "privacyButton"; icon: "Ui.lock"; key: "ui.settings.privacy" }
        }
        PillButton { name: "otherAppsButton"; icon: "Ui.heart"; key: "ui.settings.otherApps"; tone: Theme.lilac; small: true; stretch: true }
        HStack {
            spacing: 12

            Link { name: "kakaoButton"; text: "KakaoTalk"; tone: Theme.lilac }
            Link { name: "lineButton"; text: "LINE"; tone: Theme.lilac }
            Link { name: "facebookButton"; text: "Facebook"; tone: Theme.lilac }
            Link { name: "instagramButton"; text: "Instagram"; tone: Theme.lilac }
            Link { name: "twitterButton"; text: "Twitter"; tone: Theme.lilac }
        }
    }
    Caption { name: "versionText" }
}
