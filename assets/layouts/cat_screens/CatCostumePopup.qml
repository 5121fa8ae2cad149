// A cat's wardrobe, with the cat itself in view above it: the six slots of what it wears, its bonus, and the
// parts and sets it owns.
import kit

Node {
    id: screen

    component: "CatCostumePopup"
    fields: ({ enlargeScale: 1.03, smallWindowSize: [0.94, 0.94, 0.94] })
    anchors.fill: parent

    component Slot: Tappable {
        component: "CostumeSlot"
        width: 150
        height: 172
        justify: "center"
        radius: 42
        color: Theme.white
        edge: outline.visible ? Theme.go : Theme.edge
        edgeWidth: outline.visible ? 8 : 4
        lip: 6

        Node { id: outline; name: "selectedOutline"; active: false }
        VStack {
            name: "notEquipped"
            spacing: 0
            Icon { name: "categoryImage"; size: 84; opacity: 0.5 }
            Label { name: "categoryText"; size: 30; lines: 1; color: Theme.softInk }
        }
        Box {
            name: "equipped"
            active: false
            width: 140
            height: 140
            Icon { name: "costumeThumbnail"; size: 140; anchors.centerIn: parent }
        }
        Box {
            name: "takeOffButtonObject"
            active: false
            floating: true
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6 }
            height: 60
            Tappable {
                name: "takeOffButton"
                anchors.fill: parent
                justify: "center"
                radius: 30
                color: Theme.danger
                HudLabel { name: "takeOffText"; size: 30; lines: 1 }
            }
        }
        RoundButton {
            name: "cancelTakeOffButton"
            active: false
            mark: "close"
            size: 60
            tone: Theme.quiet
            anchors { right: parent.right; top: parent.top; margins: -18 }
        }
    }
    component Count: Chip { minHeight: 60; paddingX: 12; picture.size: 48; label.size: 34 }

    Box {
        id: panel
        name: "catInfoMainPannel"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
        width: 1020
        transformOrigin: Item.Bottom

        Card {
            paddingTop: 102
            paddingBottom: 24
            paddingX: 24
            spacing: 12

            HStack {
                name: "costumeSlots"
                spacing: 12
                justify: "center"
                Slot { name: "slotBack" }
                Slot { name: "slotBracelet" }
                Slot { name: "slotGlasses" }
                Slot { name: "slotHat" }
                Slot { name: "slotMask" }
                Slot { name: "slotNecklace" }
            }
            HStack {
                spacing: 12
                Tappable {
                    name: "costumeTotalScoreSimplified"
                    across: true
                    grow: 1
                    minHeight: 96
                    paddingX: 18
                    spacing: 12
                    radius: 48
                    color: Theme.white
                    edge: Theme.inset
                    edgeWidth: 4
                    Icon { icon: "Etc.catBonusUpgrade_costume"; size: 66 }
                    Caption { key: "ui.catinfopopup.costumeBonus"; lines: 1; align: "start"; grow: 1 }
                    Label { name: "costumeBonusTotalSimplified"; size: 44; lines: 1; color: "#D98A00" }
                }
                RoundButton { name: "infoButton"; icon: "Ui.info"; size: 96 }
                Box {
                    name: "toggleCostumeEffectObject"
                    active: false
                    Tappable {
                        name: "toggleCostumeEffectButton"
                        width: 96
                        height: 96
                        justify: "center"
                        radius: 48
                        color: Theme.inset
                        Icon { icon: "Ui.sparkle"; size: 60; opacity: 0.5 }
                        Icon { name: "useCostumeEffect"; icon: "Ui.sparkle"; size: 72 }
                    }
                }
                PillButton {
                    name: "Btn_present"
                    key: "ui.btn.givepresent"
                    icon: "Ui.gift"
                    tone: Theme.coral
                    small: true
                    Badge { name: "canGiveNewCostume"; active: false }
                }
            }
            HStack {
                name: "costumeTotalScoreObj"
                active: false
                spacing: 9
                justify: "center"
                Count { icon: "Grade.Normal"; label.name: "costumeCountNormal" }
                Count { icon: "Grade.Rare"; label.name: "costumeCountRare" }
                Count { icon: "Grade.Special"; label.name: "costumeCountSpecial" }
                Count { icon: "Grade.SuperSpecial"; label.name: "costumeCountSuperSpecial" }
                Count { icon: "Ui.lock"; label.name: "costumeCountUnderGrade" }
                Label { name: "costumeBonusTotal"; size: 38; lines: 1 }
            }
            CostumeTabs { name: "categoryTabs" }
            Box {
                height: 456
                ScrollList {
                    name: "costumeNormalView"
                    anchors.fill: parent
                    list { name: "costumeNormalList"; component: "CostumeItemList"; columns: 4; spacing: 12 }
                    Prototype { CostumeCell { name: "costume"; active: false } }
                }
                ScrollList {
                    name: "costumeSetView"
                    active: false
                    anchors.fill: parent
                    list { name: "costumeSetList"; component: "CostumeSetList"; spacing: 18 }
                    Prototype { CostumeSetRow { name: "set"; active: false } }
                }
                Label { name: "noCostumeText"; active: false; key: "ui.catcostumepopup.nocostume"; size: 40; color: Theme.softInk; anchors.centerIn: parent; width: 840 }
            }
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
                tone: special.visible ? Theme.gold : Theme.lilac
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
            Icon { icon: "Ui.info"; size: 54; anchors { right: parent.right; bottom: parent.bottom; margins: -3 } }
        }
        CloseButton { anchors { right: parent.right; top: parent.top; rightMargin: -6; topMargin: -36 } }
        RoundButton {
            name: "ChangePopupButton"
            icon: "Ui.cat"
            anchors { right: parent.right; bottom: parent.top; bottomMargin: 186; rightMargin: -9 }
        }
    }

    RoundButton { name: "SelectPrevButton"; active: false; mark: "left"; x: 24; y: screen.height * 0.25 - height / 2 }
    RoundButton { name: "SelectNextButton"; active: false; mark: "right"; x: screen.width - width - 24; y: screen.height * 0.25 - height / 2 }
}
