import kit

LevelledSheet {
    component: "NormalFacilityPopup"
    showsGain: true

    HStack {
        name: "facilityGetBuffBGO"
        spacing: 12
        padding: 6
        paddingX: 24
        radius: Theme.round
        color: "#DDF5E6"
        Icon { icon: "Ui.friends"; size: 60 }
        Label { name: "facilityGetBuffNameText"; grow: 1; size: 36; lines: 1; align: "start" }
        Gain { icon: "Ui.upgrade"; label.name: "facilityGetBuffDescText" }
        Chip { icon: "Ui.clock"; label.name: "facilityGetBuffLeftTimeText"; color: Theme.white }
    }
    HStack {
        spacing: 12
        Stat {
            icon: "Price.Gold"
            key: "facilityUpgradePopup.income"
            value.name: "goldText"
            HStack {
                anchors { right: parent.right; top: parent.top; topMargin: -12 }
                spacing: 6
                Tag { name: "goldBuffMiniIconObj"; text: "x2"; color: Theme.gold }
                Tag { name: "facilityHelpMiniIconObj"; label.name: "facilityHelpMiniIconText"; color: Theme.go }
            }
        }
        Stat { grow: 0; width: 264; icon: "Ui.cat"; key: "facilityUpgradePopup.catBonus"; value.name: "catGoldBonusText" }
        Stat { grow: 0; width: 252; picture.name: "scoreTypeIconInfo"; title.name: "scoreTypeText"; value.name: "scorePointText" }
    }
    HStack {
        spacing: 12
        align: "start"
        Inset {
            grow: 1
            height: 186
            padding: 6
            spacing: 0
            Caption { key: "facilityUpgradePopup.favoriteCats"; lines: 1 }
            ScrollList {
                across: true
                spacing: 12
                list { name: "favoriteCatList"; component: "FavoriteCatList"; fields: ({ ResetAnchoredPosition: false }); padding: 6 }
                Prototype {
                    Tappable {
                        name: "favoriteCat"
                        component: "FavoriteCatListItem"
                        width: 114
                        height: 114
                        justify: "center"
                        radius: Theme.round
                        color: Theme.white
                        edge: Theme.rose
                        edgeWidth: 6
                        Icon { name: "catThumbnail"; size: 102; fit: "cover"; radius: 51 }
                        Glyph { name: "addCatObject"; mark: "plus"; color: Theme.coral }
                    }
                }
            }
            Lock {
                name: "favoriteCatLock"
                anchors { fill: parent; margins: 9; topMargin: 54 }
                radius: 36
                Caption { key: "facilityUpgradePopup.favoriteCats.locked"; grow: 1; lines: 2 }
            }
        }
        Inset {
            width: 336
            height: 186
            padding: 6
            spacing: 6
            Caption { key: "facilityUpgradePopup.addOns"; lines: 1 }
            HStack {
                name: "specialAddOnUI"
                component: "FacilitySpecialAddOnUI"
                spacing: 12
                Prototype {
                    Tappable {
                        name: "addOn"
                        component: "SpecialAddOnItem"
                        width: 150
                        height: 114
                        justify: "center"
                        radius: 33
                        color: Theme.white
                        Icon { name: "thumbnail"; size: 108 }
                        // On a chip of its own at the corner, clear of the picture; none while the add-on has no level.
                        Tag {
                            hidesEmpty: true
                            label.name: "addOnLevelText"
                            label.size: 28
                            color: Theme.coral
                            padding: 0
                            paddingX: 12
                            anchors { left: parent.left; top: parent.top; leftMargin: -12; topMargin: -15 }
                        }
                        Tag {
                            name: "GoldBonus"
                            label.name: "goldBonusText"
                            color: Theme.go
                            padding: 0
                            paddingX: 12
                            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -15 }
                        }
                    }
                }
            }
        }
    }
    UpgradeRow {
        name: "UpgradeListSeat"
        compact: true
        icon: "Ui.seat"
        key: "facilityUpgradePopup.addSeat"
        Gain { icon: "Ui.paw"; label.text: "+1" }
    }
    // Last, so that it stays under the thumb whatever comes and goes above it.
    UpgradeRow {
        name: "UpgradeListMain"
        icon: "Ui.upgrade"
        key: "facilityUpgradePopup.upgrade"
        lock.name: "lockUpgradeMain"
        lockKey: "facilityUpgradePopup.maxLevel"
        Gain { icon: "Price.Gold"; label.name: "goldDelta" }
        Gain { picture.name: "scoreTypeIconList"; label.name: "scorePointDelta" }
    }
    besideLevel: Chip { icon: "Ui.seat"; label.name: "seatText"; minHeight: 60; paddingX: 18; picture.size: 48 }
}
