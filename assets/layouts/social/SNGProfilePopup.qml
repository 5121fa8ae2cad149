import kit

Popup {
    component: "SNGProfilePopup"
    key: "ui.sng.profile.title"

    component Count: VStack {
        property alias key: caption.key
        property alias value: number
        grow: 1
        spacing: 6
        Label { id: caption; size: 32; color: Theme.softInk; lines: 1 }
        Label { id: number; size: 48; bold: true; lines: 1 }
    }

    HStack {
        spacing: 24
        Tappable {
            name: "thumbnailButton"
            stretch: false
            Box {
                width: 240
                height: 240
                radius: Theme.round
                color: Theme.inset
                edge: Theme.edge
                edgeWidth: 6
                Icon { icon: "Ui.portrait"; size: 160; anchors.centerIn: parent; color: Theme.edge }
                Icon { name: "thumbnailImage"; active: false; anchors { fill: parent; margins: 6 } fit: "cover"; radius: 114 }
            }
        }
        VStack {
            grow: 1
            spacing: 12
            Tappable {
                name: "editNicknameButton"
                HStack {
                    Label { name: "inputFieldNickname"; grow: 1; align: "start"; size: 48; bold: true; lines: 1 }
                    Icon { name: "editNickNameIcon"; icon: "Ui.edit"; size: 60 }
                }
            }
            HStack {
                Label { name: "snsIdText"; grow: 1; align: "start"; size: 34; lines: 1; color: Theme.softInk }
                PillButton { name: "idCopyButton"; key: "ui.sng.copyCode"; icon: "Ui.copy"; small: true; tone: Theme.quiet }
            }
        }
    }
    Tappable {
        name: "changeMesageButton"
        Inset {
            name: "messageText"
            HStack {
                Label { name: "inputField"; grow: 1; align: "start"; size: 36; minHeight: 96 }
                Icon { name: "editMessageIcon"; icon: "Ui.edit"; size: 60 }
            }
        }
    }
    Inset {
        HStack {
            Count { key: "ui.sng.follow"; value.name: "followCountText" }
            Count { key: "ui.sng.follower"; value.name: "followerCountText" }
        }
        HStack {
            Count { key: "ui.sng.profile.totalPoints"; value.name: "totalVisitCountText" }
            Count { key: "ui.sng.todayContribution"; value.name: "todayVisitCountText" }
        }
    }
}
