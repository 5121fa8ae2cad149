// What a package or an offer holds, one entry each; the code copies the first entry.
import kit

HStack {
    spacing: 12
    justify: "start"

    Prototype {
        VStack {
            component: "RewardItem"
            active: false
            spacing: 0

            Icon { name: "rewardThumbnail"; size: 78 }
            Icon { name: "gradeThumbnail"; active: false; size: 30 }
            Label { name: "amountText"; size: 30; lines: 1 }
        }
    }
}
