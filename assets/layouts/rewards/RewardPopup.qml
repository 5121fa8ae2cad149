// The stage on which rewards are shown. A tap anywhere moves it on.
import kit

Backdrop {
    id: screen

    component: "RewardPopup"
    dim: "#C0463A8C"

    component Light: Sunburst { icon: ""; source: "layouts/rewards/art/light.svg"; color: "#FFDC8A" }

    Node {
        name: "window"
        anchors.centerIn: parent
        width: 1080
        height: 1680

        Node {
            y: 150
            width: parent.width
            height: 1080

            Node {
                name: "LightAndFXGroup"
                active: false
                anchors.fill: parent
                Light { size: 1380 }
                Node { anchors.centerIn: parent; width: 780; height: 780; Sparkles {} }
            }
            Node {
                name: "boxOpenGroup"
                active: false
                anchors.fill: parent

                Light { size: 1380 }
                Box {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 690
                    width: 840
                    height: 840
                    radius: Theme.round
                    color: Theme.paper
                    edge: Theme.rose
                    edgeWidth: 42
                    transform: Scale { yScale: 0.32 }
                }
                ModelView {
                    name: "deliveryView"
                    anchors.centerIn: parent
                    width: screen.width
                    height: parent.height
                    span: 4.6
                    lookHeight: 1.4
                    pitch: 14

                    Spot { name: "catPosition"; at: "0,0,0" }
                }
            }
            Node {
                name: "singleRewardGroup"
                active: false
                anchors.fill: parent

                Box {
                    anchors.centerIn: parent
                    width: 540
                    height: 540
                    radius: Theme.round
                    color: Theme.paper
                    edge: Theme.butter
                    edgeWidth: 15
                    shadow: 14

                    Bobbing { anchors.centerIn: parent; Icon { name: "itemIcon"; size: 384 } }
                    Icon { name: "itemGradeIcon"; size: 150; anchors { left: parent.left; top: parent.top } }
                    Tag { name: "recipe"; key: "ui.popup.reward.recipe"; color: Theme.ad; label.size: 46; padding: 9; paddingX: 36; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
                    Balloon {
                        name: "catBalloon"
                        label.visible: false
                        paddingX: 18
                        anchors { left: parent.right; bottom: parent.top; leftMargin: -168; bottomMargin: -96 }
                        Icon { name: "catThumnail"; size: 186 }
                        Icon { icon: "Ui.heart"; size: 78; anchors { right: parent.right; top: parent.top; margins: -18 } }
                    }
                }
                HudLabel { name: "amountText"; size: 114; y: 846; width: 960; anchors.horizontalCenter: parent.horizontalCenter }
            }
            Node {
                id: special
                name: "specialGradeEffectGroup"
                active: false
                anchors.fill: parent

                Light { size: 1680; color: "#F0C8FF" }
                Box {
                    anchors.centerIn: parent
                    width: 600
                    height: 600
                    radius: Theme.round
                    color: Theme.special
                    edge: Theme.white
                    edgeWidth: 15

                    Icon {
                        icon: "Ui.gift"
                        size: 390
                        anchors.centerIn: parent

                        SequentialAnimation on rotation {
                            running: special.visible
                            loops: Animation.Infinite
                            NumberAnimation { to: 9; duration: 90 }
                            NumberAnimation { to: -9; duration: 90 }
                        }
                    }
                    Sparkles { anchors.margins: -90 }
                }
            }
            Card {
                id: results
                name: "resultGroup"
                active: false
                solid: false
                anchors { centerIn: parent; verticalCenterOffset: 60 }

                Tiles {
                    name: "rewardBoxList"
                    component: "RewardBoxList"
                    spacing: 18

                    Prototype {
                        ItemCell {
                            name: "result"
                            component: "RewardBoxListItem"
                            widgets: "Image"
                            solid: false
                            width: 213
                            height: 246
                            picture { name: "rewardImage"; size: 162 }
                            label { name: "rewardAmount"; size: 40 }
                            Icon { name: "gradeIcon"; size: 66; anchors { left: parent.left; top: parent.top; margins: -6 } }
                        }
                    }
                }
            }
        }
        Ribbon {
            y: 30
            tone: Theme.gold
            key: results.visible ? "ui.popup.reward.results" : "ui.popup.reward.title"
            anchors.horizontalCenter: parent.horizontalCenter
        }
        Card {
            name: "descriptionGroup"
            active: false
            solid: false
            y: 1200
            width: 936
            minHeight: 186
            justify: "center"
            anchors.horizontalCenter: parent.horizontalCenter

            Label { name: "descriptionText"; size: 42 }
        }
        HStack {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
            PillButton { name: "nextButton"; key: "ui.btn.ok"; minWidth: 450 }
            PillButton { name: "exitButton"; key: "ui.popup.reward.done"; tone: Theme.gold; minWidth: 450 }
        }
    }
}
