import kit
import "../facilities"

FacilitySheet {
    component: "MarinaFacilityPopup"

    besideLevel: [
        Spacer {},
        Chip { icon: "Ui.ad"; label { name: "marinaWatchCountText"; size: 34 } minHeight: 66; paddingX: 18 },
        Chip {
            name: "adCooldownTimer"
            component: "CooldownTimer"
            icon: "Ui.clock"
            label { name: "leftTimeText"; size: 34; width: 102 }
            minHeight: 66
            paddingX: 18
        }
    ]

    Chip { name: "specialRateUpByDeco"; icon: "Grade.Special"; key: "ui.popup.marina.specialRateUp"; color: "#EFE3FD" }
    VStack {
        name: "berths"
        spacing: 12
        Prototype { MarinaSlot { name: "marinaSlot" } }
    }
    PillButton { name: "visitAllButton"; key: "ui.popup.marina.visitAll"; icon: "Ui.boat"; minWidth: 540; minHeight: 114 }
    // One of the own cats travels to other players' islands from here.
    ListRow {
        name: "catTravel"
        minHeight: 144
        padding: 12
        paddingBottom: 18
        spacing: 18
        color: "#E4F3FB"

        HStack {
            name: "catTravelUnlocked"
            grow: 1
            spacing: 18
            Box {
                width: 108
                height: 108
                Icon { name: "catTravelIcon"; icon: "Guest.travel"; size: 108 }
                RoundButton { name: "catTravelInfoButton"; icon: "Ui.info"; size: 54; anchors { right: parent.right; bottom: parent.bottom; margins: -9 } }
            }
            HStack {
                name: "catTravelReady"
                grow: 1
                spacing: 18
                Label { key: "ui.travel.ready"; grow: 1; size: 36; lines: 2; align: "start"; wholeWords: true }
                PillButton { name: "catTravelReadyButton"; width: 288; minWidth: 0; minHeight: 114; small: true; label.size: 40; key: "ui.travel.send"; icon: "Ui.send"; tone: Theme.sea }
            }
            VStack {
                name: "catTravelOnGoing"
                grow: 1
                spacing: 3
                Caption { key: "ui.travel.ongoing"; lines: 1; align: "start" }
                Gauge { name: "catTravelOnGoingProgress"; component: "ProgressGauge"; tone: Theme.sea; bar.name: "progressImage"; label.name: "progressText" }
            }
            HStack {
                name: "catTravelResult"
                grow: 1
                spacing: 18
                Label { key: "ui.travel.result"; grow: 1; size: 36; lines: 2; align: "start"; wholeWords: true }
                PillButton { name: "catTravelResultButton"; width: 288; minWidth: 0; minHeight: 114; small: true; label.size: 40; key: "ui.travel.collect"; icon: "Ui.gift"; tone: Theme.go }
            }
        }
        HStack {
            name: "catTravelLocked"
            grow: 1
            spacing: 18
            Icon { icon: "Guest.travel"; size: 108; opacity: 0.45 }
            Caption { key: "ui.travel.locked"; grow: 1; align: "start" }
            Icon { icon: "Ui.lock"; size: 72 }
        }
    }
}
