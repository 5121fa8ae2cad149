import kit

FacilitySheet {
    component: "CatHouseFacilityPopup"
    tone: Theme.coral

    HStack {
        spacing: 12
        Stat { icon: "Ui.home"; key: "facilityUpgradePopup.rooms"; value.name: "houseCount" }
        Stat { icon: "Ui.cat"; key: "facilityUpgradePopup.residents"; value.name: "catCount" }
        Stat { icon: "Ui.sleep"; key: "facilityUpgradePopup.emptyRooms"; value.name: "emptyHouseCount" }
    }
    UpgradeRow {
        name: "UpgradeList_expand"
        icon: "Ui.hammer"
        key: "facilityUpgradePopup.expand"
        lock.name: "expandLock"
        lockKey: "facilityUpgradePopup.expand.locked"
        Caption { key: "facilityUpgradePopup.expand.desc"; lines: 1 }
        Gain { icon: "Ui.home"; label.name: "expandRoomDelta" }
    }
    UpgradeRow {
        name: "UpgradeList_catRoom"
        icon: "Ui.home"
        key: "facilityUpgradePopup.upgradeList.title.catHouse"
        lock.name: "UpgradeCatRoomLock"
        lockKey: "facilityUpgradePopup.rooms.locked"
        Caption { key: "facilityUpgradePopup.upgradeList.desc.catHouse"; lines: 1 }
        Gain { icon: "Ui.cat"; label.text: "+1" }
    }
}
