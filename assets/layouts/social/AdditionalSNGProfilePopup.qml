// What each kind of help on an island is worth.
import kit

Popup {
    component: "AdditionalSNGProfilePopup"
    key: "ui.sng.contributionPoint.title"

    component Row: ListRow {
        property alias tone: chip.color
        active: false
        minHeight: 108
        Label { name: "actionTypeText"; grow: 1; size: 38; lines: 2; align: "start" }
        Chip { id: chip; icon: "Ui.star"; label.name: "contributionPointText" }
    }

    ScrollList {
        height: 1100
        spacing: 12
        Prototype { Row { name: "infoTemplate" } }
        Prototype { Row { name: "infoTemplateFacilityHelp"; tone: Theme.butter } }
        Prototype { Row { name: "infoTemplateCatQuest"; tone: "#FFE3EC" } }
    }
}
