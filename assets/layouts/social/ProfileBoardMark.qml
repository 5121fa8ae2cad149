// Over the name board while an upgrade or friends' gifts wait.
import kit

WorldLabel {
    Bobbing {
        HStack {
            spacing: 6
            Icon { name: "upgradeIconObject"; icon: "Ui.upgrade"; size: 84 }
            Icon { name: "rewardIconObject"; icon: "Ui.gift"; size: 84 }
        }
    }
}
