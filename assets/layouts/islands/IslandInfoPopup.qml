import kit
import "../facilities"

Popup {
    component: "IslandInfoPopup"
    tone: Theme.sea
    tall: true
    card.spacing: 12
    card.paddingTop: 90
    card.paddingX: 30

    HStack {
        spacing: 12
        Icon { name: "currentIslandImage"; width: 288; height: 222 }
        VStack {
            grow: 1
            spacing: 12
            HStack {
                spacing: 12
                Stat { icon: "Price.Gold"; key: "ui.popup.islandInfo.income"; value.name: "islandGoldText" }
                Stat { grow: 0; width: 288; icon: "Ui.paw"; key: "facilityUpgradePopup.catBonus"; value.name: "catGoldBonusText" }
            }
            HStack {
                spacing: 12
                Stat { icon: "Ui.cat"; key: "facilityUpgradePopup.residents"; value.name: "residentCatsText" }
                Stat { grow: 0; width: 288; icon: "Ui.home"; key: "facilityUpgradePopup.rooms"; value.name: "catHouseLevelText" }
            }
        }
    }
    Tiles {
        name: "scores"
        columns: 4
        spacing: 12
        Repeater {
            model: 4
            Stat { name: "score" + index; paddingX: 9; spacing: 6; picture.name: "scoreIcon"; title.name: "typeText"; value.name: "scoreText" }
        }
    }
    ScrollList {
        spacing: 12
        list { name: "facilityList"; component: "FacilityList"; paddingX: 0 }
        Prototype { FacilityRow { name: "facilityRow" } }
    }
    // Made only on an island that has a next one.
    Later {
        name: "nextIsland"
        Inset {
            padding: 18
            paddingX: 24
            color: "#DDF3F7"
            HStack {
                Icon { name: "nextIslandThumbnail"; width: 240; height: 180 }
                VStack {
                    grow: 1
                    spacing: 0
                    Heading { name: "nextIslandName"; size: 46; align: "start" }
                    Label { name: "transferIslandMainDescText"; size: 34; align: "start" }
                }
            }
            HStack {
                name: "transferIslandReady"
                VStack {
                    grow: 1
                    spacing: 6
                    Perk { icon: "Ui.hammer"; label.name: "newFacilitiesText" }
                    Perk { icon: "Ui.home"; label.name: "newRoomsText" }
                }
                PillButton { name: "transferIslandButton"; key: "ui.popup.transferisland.go"; icon: "Ui.boat"; Sparkles {} }
            }
            Perk { name: "transferIslandNotReady"; icon: "Ui.lock"; label.name: "shipGoalText" }
        }
    }
}
