import kit
import "../online"

AdConfirmPopup {
    component: "GetAdditionalOfflineRewardPopup"
    icon: "Shop.gold_large"
    prize: Chip { icon: "Price.Gold"; minHeight: 108; paddingX: 42; picture.size: 84; label { name: "incomeText"; size: 60 } }
}
