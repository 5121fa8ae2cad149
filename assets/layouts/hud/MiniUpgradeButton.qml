// The upgrade suggestion: one facility, and a button that buys its next level.
import kit

Card {
    component: "MiniUpgradeButton"
    opacity: 0
    across: true
    width: 780
    height: 156
    padding: 12
    paddingX: 18
    spacing: 18
    radius: 54
    lip: 9
    shadow: 10

    Portrait { size: 120; radius: 39; picture.name: "facilityThumbnail" }
    VStack {
        grow: 1
        spacing: 0
        Label { name: "facilityNameText"; size: 38; lines: 1; align: "start" }
        Label { name: "facilityLevelText"; size: 34; lines: 1; align: "start"; color: Theme.softInk }
    }
    CostButton {
        name: "suggestedUpgradeButton"
        component: "UpgradeButton"
        key: "facilityUpgradePopup.upgrade"
        label.name: "upgradeText"
        picture.size: 48
        cost.size: 40
        width: 288
        minWidth: 0
        minHeight: 0
        height: 120
        padding: 0
        paddingX: 18
        radius: 42
    }
}
