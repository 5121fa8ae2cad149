// The chances of the item box: by kind of thing, by each cat and add-on, and for the mileage reward.
import kit

Popup {
    component: "RateInfoPopup"
    key: "ui.rateinfo.title"
    tone: Theme.gems
    tall: true

    RateTables {}
}
