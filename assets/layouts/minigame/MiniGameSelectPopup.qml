import kit

Popup {
    component: "MiniGameSelectPopup"
    key: "ui.minigameselectpopup.title"
    tall: true
    card.spacing: 24

    component TabChoice: Tappable {
        property alias key: caption.key
        property alias onName: on.name
        grow: 1
        height: 110
        justify: "center"
        radius: Theme.round
        color: Theme.inset
        Box { id: on; anchors.fill: parent; radius: Theme.round; color: Theme.butter; edge: Theme.gold; edgeWidth: 5 }
        Label { id: caption; size: 40; bold: true; lines: 1 }
    }

    HStack {
        spacing: 18
        TabChoice { name: "gameTab"; onName: "gameTabOn"; key: "ui.minigameselectpopup.game" }
        TabChoice { name: "rewardTab"; onName: "rewardTabOn"; key: "ui.minigameselectpopup.reward" }
    }

    VStack {
        name: "gameView"
        grow: 1
        spacing: 24
        // The picture takes the room that a tall window leaves, so that the card has no hole under the buttons.
        HStack {
            grow: 1
            spacing: 12
            align: "stretch"
            VStack { justify: "center"; RoundButton { name: "prevButton"; icon: "Ui.arrowLeft" } }
            Box {
                grow: 1
                radius: 48
                color: "#BDE8F6"
                edge: Theme.edge
                edgeWidth: 6
                minHeight: 560
                justify: "center"
                Icon { name: "miniGameThumbnail"; size: Math.max(520, Math.min(parent.width - 120, parent.height - 40)) }
                RoundButton { name: "helpButton"; icon: "Ui.help"; anchors { right: parent.right; top: parent.top; margins: 18 } }
            }
            VStack { justify: "center"; RoundButton { name: "nextButton"; icon: "Ui.arrowRight" } }
        }
        Heading { name: "miniGameTitle" }
        Caption { name: "miniGameDesc" }
        HStack {
            spacing: 18
            Chip { icon: "Ui.clock"; label.name: "leftTimeText" }
            Label { name: "eventDateText"; size: 34; color: Theme.softInk; grow: 1; align: "end" }
        }
        PillButton {
            name: "playButton"
            key: "minigame.select.play"
            icon: "Ui.play"
            tone: Theme.go
            Tag { label.name: "playButtonCountText"; text: "2/2"; anchors { right: parent.right; top: parent.top; topMargin: -24 } }
        }
        PillButton { name: "playWithAdButton"; key: "minigame.select.playAd"; icon: "Ui.ad"; tone: Theme.ad }
        PillButton { name: "playWithTicketButton"; key: "minigame.select.playTicket"; icon: "Resource.adTicket"; tone: Theme.gold }
        CostButton { name: "playWithGemButton"; key: "minigame.select.play"; icon: "Price.Gem"; tone: Theme.gems; cost.text: "50" }
    }

    VStack {
        name: "rewardView"
        grow: 1
        spacing: 18
        Inset {
            HStack {
                VStack { grow: 1; spacing: 0; Caption { key: "minigame.gameover.total" } Label { name: "totalScoreText"; size: 60; bold: true } }
                VStack { grow: 1; spacing: 0; Caption { key: "minigame.catch.best" } Label { name: "highScoreText"; size: 60; bold: true } }
            }
        }
        ScrollList {
            name: "rewardScrollRect"
            list.name: "content"
            spacing: 12
            Prototype { MiniGameQuestRow { name: "questRow" } }
        }
        // Points down the list to the last milestone while it is out of sight. It has a strip of its own under
        // the list, so that it never lies over the rows it points past.
        Node {
            height: 96
            Balloon {
                name: "lastItemBalloon"
                active: false
                z: 3
                minWidth: 0
                padding: 8
                paddingX: 18
                anchors { right: parent.right; rightMargin: 40; top: parent.top }
                label.active: false

                HStack {
                    spacing: 6
                    Icon { icon: "Ui.crown"; size: 44 }
                    Icon { name: "lastItemBalloonThumbnail"; size: 64 }
                }
            }
        }
    }
}
