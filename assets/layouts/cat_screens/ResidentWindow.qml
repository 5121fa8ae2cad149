// The inside of the cat panel for a cat that lives here: who it is, what it earns, and how to make it grow.
import kit

VStack {
    spacing: 18

    component Trait: Chip { grow: 1; minHeight: 84; picture.size: 66; label.size: 36 }
    component Bonus: HStack {
        property alias icon: picture.icon
        property alias key: caption.key
        property alias value: value

        grow: 1
        spacing: 12
        Icon { id: picture; size: 72 }
        VStack {
            spacing: 0
            stretch: false
            align: "start"
            Caption { id: caption; lines: 1; align: "start"; maxWidth: 210 }
            Label { id: value; size: 42; lines: 1; align: "start" }
        }
    }
    component Stock: Chip {
        property alias lock: lock

        minWidth: 198
        minHeight: 66
        opacity: lock.visible ? 0.5 : 1
        Icon { id: lock; icon: "Ui.lock"; size: 42; anchors { left: parent.left; bottom: parent.bottom } }
    }
    component Amount: Tappable {
        id: amount

        property bool chosen: false
        property alias text: label.text

        width: 102
        height: 102
        justify: "center"
        radius: 42
        lip: chosen ? 8 : 0
        gloss: chosen
        color: chosen ? Theme.gold : Theme.inset
        Label {
            id: label
            size: 38
            lines: 1
            color: amount.chosen ? Theme.white : Theme.softInk
            outline: amount.chosen ? amount.shade(Theme.gold, 0.55) : "transparent"
        }
    }
    component GradeStep: Chip { stretch: true; justify: "start"; minHeight: 60; paddingX: 12; picture.size: 54; label.size: 34 }

    HStack {
        spacing: 18
        Trait { picture.name: "characterImage"; label.name: "characterInfo" }
        Trait { picture.name: "gradeImage"; label.name: "gradeText" }
        Tappable {
            name: "gradeInfoButton"
            width: 96
            height: 84
            justify: "center"
            radius: 42
            color: Theme.inset
            Icon { icon: "Ui.gift"; size: 60 }
            Icon { name: "gradeRewardLockImage"; icon: "Ui.lock"; size: 36; anchors { right: parent.right; bottom: parent.bottom; margins: -6 } }
            Badge { name: "gradeRewardNoti"; active: false }
        }
    }
    Inset {
        across: true
        padding: 18
        color: Theme.white
        edge: Theme.inset
        edgeWidth: 4

        Bonus { icon: "Hud.catBonus"; key: "ui.catinfopopup.goldBonus"; value { name: "catGoldBonusText"; color: "#D98A00" } }
        Bonus { icon: "Etc.catBonusUpgrade_level"; key: "ui.catinfopopup.levelBonus"; value.name: "LevelBonusText" }
        Bonus { icon: "Etc.catBonusUpgrade_costume"; key: "ui.catinfopopup.costumeBonus"; value.name: "CostumeBonusText" }
    }
    HStack {
        minHeight: 96
        spacing: 42
        Label { name: "levelText"; size: 54; lines: 1; minWidth: 162 }
        Gauge {
            name: "levelGauge"
            component: "ProgressGauge"
            grow: 1
            height: 72
            bar.name: "progressImage"
            label { name: "progressText"; size: 40 }
            Icon { name: "icon"; icon: "Resource.churu"; size: 96; anchors { horizontalCenter: parent.left; verticalCenter: parent.verticalCenter; horizontalCenterOffset: 18 } }
        }
    }
    HStack {
        spacing: 18
        VStack {
            stretch: false
            spacing: 12
            Stock { icon: "Resource.churu"; label.name: "churuCountText"; lock.name: "lockChuru" }
            Stock { picture.name: "favoriteItemThumbnail"; label.name: "favoriteItemCountText"; lock.name: "lockFavoriteItem" }
        }
        TabBar {
            name: "churuAmountSelectUI"
            Amount { name: "amount1"; text: "x1" }
            Amount { name: "amount5"; text: "x5" }
            Amount { name: "amount20"; text: "x20" }
        }
        VStack {
            id: nextGrade
            name: "nextGradeInfo"
            width: 336
            spacing: 24
            GradeStep { picture.name: "currentGradeImage"; label { name: "currentGradeText"; color: Theme.softInk } }
            GradeStep { picture.name: "nextGradeImage"; label.name: "nextGradeText"; color: "#EBDDFF" }
            Glyph { mark: "down"; size: 42; color: Theme.gems; anchors.centerIn: parent }
        }
        Tappable {
            id: grow
            name: "levelUpButton"
            component: "UpgradeButton"
            grow: 1
            height: 150
            paddingX: 18
            justify: "center"
            radius: 54
            lip: pressed ? 5 : 14
            gloss: true
            color: nextGrade.visible ? Theme.gems : Theme.go

            HudLabel { name: "levelUpButtonText"; size: 50; outline: grow.shade(grow.color, 0.55) }
            HStack {
                spacing: 3
                Icon { icon: "Price.Gold"; size: 42 }
                HudLabel { text: " +"; size: 34; outline: grow.shade(grow.color, 0.55) }
                HudLabel { name: "levelGoldBonusDelta"; size: 34; outline: grow.shade(grow.color, 0.55) }
            }
        }
    }
    Caption { name: "upGradeCostumeBonusDesc"; key: "ui.catinfopopup.gradeUpCostumeBonus"; lines: 1 }
    HStack {
        name: "poseUI"
        component: "CatPoseUI"
        spacing: 12
        Icon { icon: "Etc.startPose"; size: 72 }
        HStack {
            name: "poseSlots"
            component: "PoseSlotList"
            spacing: 6
            grow: 1

            Prototype {
                Tappable {
                    name: "poseSlot"
                    component: "PoseItem"
                    active: false
                    width: 102
                    height: 102
                    justify: "center"
                    radius: 36
                    color: Theme.inset

                    Box {
                        name: "Pose"
                        anchors.fill: parent
                        radius: 36
                        color: Theme.white
                        edge: Theme.edge
                        edgeWidth: 4
                        Icon { name: "poseThumbnail"; size: 96; anchors.centerIn: parent }
                    }
                    Glyph { name: "addPose"; mark: "plus"; size: 54; color: Theme.go }
                    VStack {
                        name: "levelLock"
                        spacing: 0
                        Icon { icon: "Ui.lock"; size: 42; opacity: 0.6 }
                        Label { name: "slotLevelText"; size: 28; lines: 1; color: Theme.softInk }
                    }
                    VStack {
                        name: "resourceLock"
                        spacing: 0
                        Icon { icon: "Price.Gem"; size: 48 }
                        Label { name: "slotPriceText"; size: 28; lines: 1; color: Theme.gems }
                    }
                }
            }
        }
    }
}
