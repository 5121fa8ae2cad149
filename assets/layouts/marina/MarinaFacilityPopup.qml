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
}
