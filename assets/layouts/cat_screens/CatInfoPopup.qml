// A cat's panel, with the cat itself in view above it. Everything outside the card lets touches through to the cat.
import kit

Node {
    id: screen

    component: "CatInfoPopup"
    fields: ({ enlargeScale: 1.03, smallWindowSize: [0.94, 0.94, 0.94] })
    anchors.fill: parent

    component Note: Label { active: false; size: 42; minHeight: 270; color: Theme.softInk }
    component Status: Chip { active: false; color: Theme.glass; label.color: Theme.white; label.size: 34; picture.size: 54 }

    Box {
        id: panel
        name: "catInfoMainPannel"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
        width: 1020
        transformOrigin: Item.Bottom

        Card {
            paddingTop: 102
            paddingBottom: 30
            spacing: 18

            TabBar {
                name: "tabs"; active: false
                Tab { name: "defaultTab"; component: "TabButton"; key: "ui.catinfopopup.baseinfo" }
                Tab { name: "diaryTab"; component: "TabButton"; key: "ui.popup.catInfo.socialNote" }
            }
            // Hearts and lines of the cat shown, with the player's own picture.
            HStack {
                name: "heartChatInfoWindow"
                active: false
                spacing: 18

                Node {
                    width: giveHeart.width
                    height: giveHeart.height
                    PillButton {
                        id: giveHeart
                        name: "giveHeartButton"
                        icon: "Ui.heart"
                        tone: Theme.rose
                        small: true
                        label.name: "heartCountText"
                        Icon { name: "giveHeartTodayObj"; active: false; icon: "Ui.check"; size: 48 }
                    }
                    Node { name: "giveHeartEffectObj"; active: false; anchors.fill: parent; Sparkles {} }
                }
                Chip { name: "replyBoxObj"; icon: "Ui.chat"; label.name: "replyCountText" }
                Spacer {}
                Box {
                    width: 96
                    height: 96
                    radius: Theme.round
                    color: Theme.inset
                    Icon { icon: "Ui.portrait"; size: 66; anchors.centerIn: parent; color: Theme.edge }
                    Icon { name: "myThumbnail"; active: false; anchors { fill: parent; margins: 3 } fit: "cover"; radius: 45 }
                }
            }
            ResidentWindow { name: "defaultWindow" }
            // Made when first shown: a resident's panel shows it only on the diary's tab.
            Later { name: "socialWindow"; SocialWindow {} }
            // Made when first shown: a resident's panel never shows it.
            Later { name: "inviteWindow"; InviteWindow {} }
            EventWindow { name: "eventWindow"; active: false }
            Note { name: "noInviteInfoText"; key: "ui.catinfopopup.noInviteInfo" }
            Note { name: "duplicateText"; key: "ui.catinfopopup.duplicate" }
        }

        Node {
            name: "popupTitle"
            component: "CatPopupTitle"
            anchors { left: parent.left; right: parent.right; top: parent.top }

            Ribbon {
                id: ribbon
                y: -54
                minWidth: 540
                maxWidth: 540
                paddingX: pencil.visible ? 78 : 36
                tone: special.visible ? Theme.gold : Theme.coral
                anchors.horizontalCenter: parent.horizontalCenter

                Sparkles { id: special; name: "ssUIElements"; active: false }
                RoundButton {
                    id: pencil
                    name: "nameEditButton"
                    icon: "Ui.edit"
                    size: 90
                    anchors { horizontalCenter: parent.right; verticalCenter: parent.verticalCenter; horizontalCenterOffset: -24; verticalCenterOffset: -6 }
                }
            }
            RoundButton { name: "screenShotButton"; icon: "Hud.camera"; anchors { right: parent.right; bottom: parent.top; bottomMargin: 54; rightMargin: -9 } }
        }
        Tappable {
            name: "additionalCatinfoPopupBtn"
            floating: true
            x: 6
            y: -84
            width: 168
            height: 168

            Portrait { size: 168; color: Theme.white; picture.name: "catIcon" }
            Icon { name: "rarityImage"; size: 66; anchors { left: parent.left; top: parent.top; margins: -9 } }
            Icon { icon: "Ui.info"; size: 54; anchors { right: parent.right; bottom: parent.bottom; margins: -3 } }
        }
        CloseButton { anchors { right: parent.right; top: parent.top; rightMargin: -6; topMargin: -36 } }
        RoundButton {
            id: wardrobe
            name: "ChangePopupButton"
            active: false
            icon: "Hud.costume"
            anchors { right: parent.right; bottom: parent.top; bottomMargin: 186; rightMargin: -9 }
        }

        VStack {
            align: "start"
            spacing: 12
            anchors { left: parent.left; bottom: parent.top; bottomMargin: 108 }

            Status {
                name: "timerGO"
                picture.active: false
                label.name: "timerText"
                Icon { name: "timerIcon_rubCooltime"; icon: "Ui.rub"; size: 54 }
                Icon { name: "timerIcon_sulk"; icon: "Ui.cloud"; size: 54 }
                Icon { name: "timerIcon_refuse"; icon: "Ui.block"; size: 54 }
            }
            Status {
                name: "catEffectIconGO"
                picture.name: "catEffectIcon"
                label.name: "catEffectTimerText"
                Label { name: "catEffectText"; size: 34; lines: 1; color: Theme.white }
            }
            Box {
                name: "availability"
                align: "start"
                Status { name: "busyGO"; icon: "Ui.clock"; key: "ui.catinfopopup.busy" }
                Status { name: "normalGO"; icon: "Ui.paw"; key: "ui.catinfopopup.free" }
            }
        }
        VStack {
            width: 600
            spacing: 18
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 198 }

            Gauge {
                name: "rubGaugeGO"
                height: 66
                tone: Theme.rose
                color: Theme.white
                bar.name: "rubGauge"
                Icon { icon: "Ui.heart"; size: 102; anchors { horizontalCenter: parent.right; verticalCenter: parent.verticalCenter } }
            }
            Box {
                name: "stateDescriptionGO"
                padding: 18
                paddingX: 30
                radius: 42
                color: Theme.glass
                Label { name: "stateDescriptionText"; size: 38; color: Theme.white }
            }
        }
        VStack {
            width: 660
            spacing: 12
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 24 }

            Box {
                name: "catEffectItemListGO"
                active: false
                hidesEmpty: true
                padding: 12
                radius: 48
                color: Theme.paper
                edge: Theme.edge
                edgeWidth: 4
                shadow: 6
                // Made the first time that the candies are offered.
                Later {
                    name: "catEffectItemList"
                    active: true
                    HStack {
                        component: "InvenItemList"
                        spacing: 18
                        // A candy's name keeps to one line, at the size that its longest sibling takes: a name
                        // broken in the middle reads badly in a language without spaces.
                        Prototype {
                            InvenItemCell {
                                name: "candy"
                                active: false
                                width: 204
                                itemName.height: 48
                                itemName.lines: 1
                                itemName.sizeGroup: "catInfo.candyName"
                            }
                        }
                    }
                }
            }
            Box {
                name: "poseGO"
                active: false
                hidesEmpty: true
                padding: 9
                radius: 48
                color: Theme.glass
                // Made the first time that the cat sits up for the player.
                Later {
                    name: "poseWindow"
                    active: true
                    ScrollList {
                        across: true
                        width: 640
                        list { name: "poseInteractionList"; component: "PoseInteractionList"; spacing: 9; padding: 0 }
                        Prototype {
                            Tappable {
                                name: "pose"
                                component: "PoseInteractionListItem"
                                active: false
                                width: 120
                                height: 120
                                justify: "center"
                                radius: 42
                                color: Theme.white
                                lip: 6
                                Icon { name: "icon"; size: 108 }
                            }
                        }
                    }
                }
            }
        }
        Box {
            name: "notEnoughItemMessagePopup"
            active: false
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 378 }
            width: 900
            padding: 30
            radius: 48
            color: Theme.ink

            Label { name: "notEnoughItemText"; size: 40; color: Theme.white }
        }
    }

    // A record's backdrop, with the cat standing in for itself: made when a record first shows it.
    Later {
        name: "blurredBg"
        z: -1

        Backdrop {
            z: -1

            ModelView {
                name: "preview"
                anchors { left: parent.left; right: parent.right }
                y: 270
                height: panel.y - y + 12
                span: 3.1
                lookHeight: 1.05

                Spot { name: "previewCatPosition"; at: "0,0,0"; turn: -12 }
            }
        }
    }

    // Beside the cat, and above the buttons on the panel's shoulder however tall the panel grows.
    RoundButton { name: "SelectPrevButton"; active: false; mark: "left"; x: 24; y: Math.min(screen.height * 0.3 - height / 2, panel.y + wardrobe.y - height - 24) }
    RoundButton { name: "SelectNextButton"; active: false; mark: "right"; x: screen.width - width - 24; y: Math.min(screen.height * 0.3 - height / 2, panel.y + wardrobe.y - height - 24) }

    Balloon {
        name: "talkBalloon"
        active: false
        maxWidth: 900
        label.name: "catTalkText"
        label.balanced: true
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 216 }
    }

    // The touch's marks are made the first time that the player touches the cat.
    Box {
        name: "rubArea"
        active: false
        width: 270
        height: 270

        Later {
            name: "rubSpot"
            active: true
            Icon {
                anchors.fill: parent
                source: "layouts/cat_screens/art/rubSpot.svg"

                SequentialAnimation on scale {
                    loops: Animation.Infinite
                    NumberAnimation { to: 1.12; duration: 500; easing.type: Easing.InOutSine }
                    NumberAnimation { to: 1; duration: 500; easing.type: Easing.InOutSine }
                }
            }
        }
    }
    Icon { name: "rubHand"; active: false; icon: "Ui.rub"; size: 192 }
    Node {
        name: "touchHand"
        active: false
        x: screen.width / 2 + 30
        y: screen.height * 0.45
        width: 192
        height: 192
        Later {
            name: "touchHandPicture"
            active: true
            Bobbing {
                rise: 30
                Icon { icon: "Ui.finger"; size: 192 }
            }
        }
    }
    Node {
        name: "touchEffect"
        active: false
        width: 180
        height: 180
        Sparkles {}
    }
}
