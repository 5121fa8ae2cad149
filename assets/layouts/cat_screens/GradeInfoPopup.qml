// The friendship grades of a cat, the levels of each, and the gems each grade pays once.
import kit

Popup {
    component: "GradeInfoPopup"
    key: "ui.gradeInfo.title"

    VStack {
        name: "gradeInfoItems"
        component: "GradeInfoList"
        spacing: 6

        Prototype {
            VStack {
                name: "grade"
                component: "GradeInfoItem"
                active: false
                spacing: 6

                Glyph { mark: "down"; size: 36; color: Theme.edge }
                ListRow {
                    spacing: 18
                    Icon { name: "gradeIcon"; size: 96 }
                    VStack {
                        grow: 1
                        spacing: 0
                        align: "start"
                        Label { name: "gradeName"; size: 40; bold: true; lines: 1; align: "start" }
                        Caption { name: "levelBand"; lines: 1; align: "start" }
                    }
                    Box {
                        name: "gradeRewardButton"
                        component: "GradeRewardButton"
                        width: 240
                        height: 108

                        Tappable {
                            name: "rewardButton"
                            anchors.fill: parent
                            across: true
                            justify: "center"
                            spacing: 6
                            radius: 54
                            lip: ready.visible ? 10 : 0
                            gloss: ready.visible
                            color: ready.visible ? Theme.gems : Theme.inset

                            Icon { icon: "Price.Gem"; size: 60 }
                            HudLabel { name: "rewardText"; size: 40; outline: ready.visible ? "#6A3FA8" : Theme.softInk }
                        }
                        Node { id: ready; name: "rewardReady"; active: false; Sparkles {} anchors.fill: parent }
                        Box {
                            name: "rewardLocked"
                            active: false
                            width: 60
                            height: 60
                            justify: "center"
                            radius: Theme.round
                            color: Theme.softInk
                            anchors { right: parent.right; top: parent.top; margins: -12 }
                            Icon { icon: "Ui.lock"; size: 36 }
                        }
                        Box {
                            name: "rewardReceived"
                            active: false
                            anchors.fill: parent
                            radius: 54
                            color: Theme.go
                            justify: "center"
                            Icon { icon: "Ui.check"; size: 66 }
                        }
                    }
                }
            }
        }
    }
}
