// The chances of the costume box: by grade, by each part, and for the mileage reward.
import kit

Popup {
    component: "RateInfoPopup"
    key: "ui.rateinfo.costumeTitle"
    tone: Theme.lilac
    tall: true

    RateTables { mileageKey: "ui.rateinfo.costumeMileage" }
}
