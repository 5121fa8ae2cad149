import kit

PackageScreen {
    component: "ShopSpecialPackagePopup"
    key: "ui.shop.packages"
    tone: Theme.rose
}
