import kit

Popup {
    component: "CouponPopup"
    key: "ui.popup.coupon.title"

    Icon { icon: "Ui.coupon"; size: 150 }
    Caption { key: "ui.popup.coupon.desc" }
    TextField { name: "codeInput"; key: "ui.popup.coupon.placeholder"; limit: 60 }
    Label { name: "messageText"; size: 36; color: Theme.danger }
    Answers { cancel.key: "ui.btn.cancel"; confirm.key: "ui.btn.ok" }
}
