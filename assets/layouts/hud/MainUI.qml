// The HUD. Balances run along the top and features along the bottom; things that come and go stand at the sides,
// the island's own on the left and events and offers on the right.
import kit

Layer {
    id: hud

    readonly property real margin: 30
    readonly property real sideSize: 126

    component: "MainUI"
    order: 10

    Node {
        name: "canvas_overlay"
        anchors.fill: parent
        // The bars and buttons mostly stand still for seconds: drawn as one picture meanwhile.
        kept: true

        VStack {
            name: "topBar"
            component: "ResourceUI"
            anchors { left: parent.left; top: parent.top; leftMargin: hud.margin; topMargin: 42 }
            align: "start"
            spacing: 18

            HStack {
                name: "balances"
                stretch: false
                paddingX: 18
                spacing: 48
                Counter { icon: "Price.Gold"; width: 372; picture.name: "goldIcon"; label.name: "goldText" }
                Counter { icon: "Price.Gem"; width: 270; picture.name: "gemIcon"; label.name: "gemText" }
            }
            HStack {
                name: "incomeLine"
                active: false
                stretch: false
                spacing: 12

                GlassPill {
                    Label { name: "incomeGoldsText"; size: 38; lines: 1; color: Theme.butter }
                    Label { name: "incomeGoldsPerSecondText"; size: 34; lines: 1; color: Theme.white }
                }
                GlassPill {
                    Icon { icon: "Hud.catBonus"; size: 54 }
                    Label { name: "catGoldBonusText"; size: 34; lines: 1; color: Theme.white }
                }
            }
        }

        HStack {
            name: "topMenus"
            anchors { right: parent.right; top: parent.top; rightMargin: hud.margin; topMargin: 30 }
            spacing: 18

            RoundButton { name: "Button (screenshot)"; component: "ShareButton"; icon: "Hud.camera" }
            RoundButton { name: "Button (settings)"; icon: "Hud.settings" }
        }

        VStack {
            name: "leftMenus"
            anchors { left: parent.left; top: parent.top; leftMargin: hud.margin; topMargin: 252 }
            spacing: 48

            AdButton { name: "GoldBuffBtn"; size: hud.sideSize; icon: "Hud.goldBuff"; tag.text: "x2" }
            Box {
                name: "goldBuffIcon"
                active: false
                width: hud.sideSize
                height: hud.sideSize

                Sunburst { size: 234 }
                Box { anchors.fill: parent; radius: Theme.round; color: Theme.butter; edge: Theme.white; edgeWidth: 6; shadow: 6 }
                Icon { icon: "Hud.goldBuff"; size: 96; anchors { centerIn: parent; verticalCenterOffset: -6 } }
                Gauge {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -12 }
                    width: hud.sideSize
                    minWidth: 0
                    height: 30
                    color: Theme.paper
                    tone: Theme.coral
                    bar.name: "goldBuffFillImage"
                }
            }
            AdButton {
                name: "offlineRewardButton"
                size: hud.sideSize
                icon: "Hud.offlineReward"
                tag.label.name: "offlineRewardButtonText"
            }
            HudButton {
                name: "marinaButton"
                component: "MarinaShortcutButton"
                active: false
                size: hud.sideSize
                icon: "Hud.marina"

                Badge {
                    name: "notiIcon"
                    anchors.margins: -18
                    width: 66
                    height: 66
                    paddingX: 0
                    color: Theme.white
                    edge: Theme.danger
                    label.active: false

                    Icon { name: "visitReady"; icon: "Ui.cat"; size: 45 }
                    Icon { name: "searchReady"; icon: "Ui.search"; size: 45 }
                    Icon { name: "canSkip"; icon: "Ui.ad"; size: 45 }
                }
            }
            HudButton { name: "selectAirplaneButton"; active: false; size: hud.sideSize; icon: "Hud.airplane"; Sparkles {} }
            HudButton {
                name: "selectSpecialVisitCatButton"
                active: false
                size: hud.sideSize
                icon: "Hud.rareVisitor"
                Badge { name: "selectSpecialVisitCatCount"; label.name: "selectSpecialVisitCatCountText" }
            }
            HudButton { name: "transferSupportButton"; active: false; size: hud.sideSize; icon: "Hud.transferSupport" }
            HudButton { name: "facilitySupportButton"; active: false; size: hud.sideSize; icon: "Hud.facilitySupport" }
            HudButton { name: "catBoosterButton"; active: false; size: hud.sideSize; icon: "Hud.catBooster" }
        }

        // The developer build's panel, plainly and at its social page. Only that build shows them, and they
        // stay through the first play and every fade, as a developer needs them anywhere.
        HStack {
            anchors { right: parent.right; top: parent.top; rightMargin: hud.margin; topMargin: 150 }
            spacing: 18
            RoundButton { name: "adminSNGButton"; active: false; icon: "Ui.friends"; size: 84 }
            RoundButton { name: "adminButton"; active: false; icon: "Hud.admin"; size: 84 }
        }

        VStack {
            name: "rightMenus"
            anchors { right: parent.right; top: parent.top; rightMargin: hud.margin; topMargin: 252 }
            spacing: 18

            MenuButton { name: "Button (gift)"; size: hud.sideSize; icon: "Hud.gift" }
            MenuButton { name: "Button (attendance)"; size: hud.sideSize; icon: "Hud.attendance" }
            MenuButton {
                name: "Button (season)"
                size: hud.sideSize
                icon: "Hud.season"
                picture.name: "seasonEventIcon"
                label.name: "seasonEventButtonText"
            }
            MenuButton { name: "Button (miniGame)"; size: hud.sideSize; icon: "Hud.miniGame" }
            MenuButton { name: "Button (drawLots)"; size: hud.sideSize; icon: "Hud.drawLots" }
            MenuButton { name: "Button (searchDecoResource)"; size: hud.sideSize; icon: "Hud.searchDecoResource" }
            MenuButton { name: "Button (costume)"; size: hud.sideSize; icon: "Hud.costume" }
            MenuButton { name: "Button (trade)"; size: hud.sideSize; icon: "Hud.trade" }
            MenuButton { name: "Button (chat)"; size: hud.sideSize; icon: "Hud.chat" }
        }

        Node {
            name: "bottomMenus"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 384

            MiniUpgradeButton { name: "miniUpgradeButton"; anchors { top: parent.top; horizontalCenter: parent.horizontalCenter } }
            Dock {
                name: "dock"
                anchors { bottom: parent.bottom; bottomMargin: hud.margin; horizontalCenter: parent.horizontalCenter }

                DockButton { name: "Button (quest)"; icon: "Hud.quest"; key: "ui.hud.quest" }
                DockButton { name: "Button (cat)"; icon: "Hud.cat"; key: "ui.hud.cat" }
                DockButton { name: "Button (island)"; icon: "Hud.island"; key: "ui.hud.island" }
                DockButton { name: "Button (edit)"; icon: "Hud.edit"; key: "ui.hud.edit" }
                DockButton { name: "Button (inventory)"; icon: "Hud.inventory"; key: "ui.hud.inventory" }
                DockButton { name: "Button (friend)"; icon: "Hud.friend"; key: "ui.hud.friend" }
                DockButton {
                    name: "Button (shop)"
                    icon: "Hud.shop"
                    key: "ui.hud.shop"
                    // A free lucky box is ready, and the day's lucky box has been earned: each its own badge,
                    // side by side in the corner.
                    HStack {
                        anchors { right: parent.right; top: parent.top; rightMargin: 0; topMargin: -6 }
                        spacing: 6

                        Badge {
                            name: "freeChuru"
                            active: false
                            anchors { right: undefined; top: undefined }
                            width: 60
                            height: 60
                            paddingX: 0
                            label.active: false
                            Icon { icon: "Shop.free_lucky_box"; size: 42 }
                        }
                        Badge {
                            name: "dailyLuckyBox"
                            active: false
                            anchors { right: undefined; top: undefined }
                            width: 60
                            height: 60
                            paddingX: 0
                            label.active: false
                            Icon { icon: "Shop.rare_lucky_box_01"; size: 42 }
                        }
                    }
                    // A timed offer or an event is on.
                    Box {
                        name: "shopSuggestionBadge"
                        active: false
                        widgets: "Image"
                        anchors { left: parent.left; top: parent.top; leftMargin: 6; topMargin: -6 }
                        width: 60
                        height: 60
                        justify: "center"
                        radius: Theme.round
                        color: Theme.gold
                        edge: Theme.white
                        edgeWidth: 5
                        Icon { icon: "Ui.clock"; size: 40 }
                    }
                }
            }
        }

        Bobbing {
            name: "noInternetGO"
            active: false
            anchors { right: parent.right; top: parent.top; rightMargin: 42; topMargin: 162 }
            rise: 6
            Icon { icon: "Hud.noInternet"; size: 90 }
        }

        Node {
            name: "goldArrival"
            component: "FriendGoldArrival"
            anchors.fill: parent

            VStack {
                name: "goldEarnedAnimator"
                active: false
                anchors { centerIn: parent; verticalCenterOffset: -240 }
                spacing: 6

                Sunburst { size: 540 }
                Sparkles {}
                Icon { icon: "Price.Gold"; size: 192 }
                HudLabel { name: "goldEarnedText"; size: 72; color: Theme.butter }
            }
        }
    }

    PillButton {
        name: "cameraEventSkipButton"
        active: false
        anchors { right: parent.right; bottom: parent.bottom; margins: 48 }
        small: true
        tone: Theme.quiet
        icon: "Hud.skip"
        key: "ui.hud.skip"
    }
}
