import kit

LevelledSheet {
    component: "ShipFacilityPopup"

    Inset {
        across: true
        spacing: 24
        padding: 12
        paddingX: 24
        color: "#DDF3F7"
        Icon { name: "destinationImage"; width: 300; height: 216 }
        VStack {
            grow: 1
            spacing: 6
            Heading { name: "destinationName"; align: "start" }
            Label { name: "shipFacilitypopupText"; size: 36; align: "start" }
        }
    }
    UpgradeRow {
        name: "UpgradeListMain"
        icon: "Ui.hammer"
        key: "facilityUpgradePopup.upgrade"
        lock.name: "lockUpgradeMain"
        lockKey: "facilityUpgradePopup.shipReady"
        Caption { key: "facilityUpgradePopup.fitOut"; lines: 1; align: "start" }
    }
}
