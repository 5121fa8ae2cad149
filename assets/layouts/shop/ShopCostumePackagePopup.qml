import kit

PackageScreen {
    component: "ShopCostumePackagePopup"
    key: "ui.shop.costumeSet"
    tone: Theme.lilac
}
