// The store's question before a product for money: the product, its price, and Buy or Cancel.
import kit

Sheet {
    component: "StoreSheet"
    key: "ui.store.title"
    tone: Theme.go
    card.spacing: 24

    Inset {
        across: true
        spacing: 30
        Icon { name: "productImage"; size: 180 }
        VStack {
            grow: 1
            spacing: 12
            Heading { name: "productNameText"; size: 48; align: "start" }
            Label { name: "priceText"; size: 64; lines: 1; align: "start" }
        }
    }
    Label { key: "ui.store.noCharge"; size: 34; color: Theme.softInk }
    Answers { cancel.key: "ui.btn.cancel"; confirm.key: "ui.store.buy" }
}
