import kit

ListRow {
    property bool locked: false

    component Figure: Chip { minHeight: 60; paddingX: 14; spacing: 6; picture.size: 48; label.size: 34 }

    widgets: "Button Image"
    component: "FacilityListItem"
    padding: 12
    paddingBottom: 18
    spacing: 18
    color: locked ? Theme.inset : Theme.white

    Icon {
        name: "icon"
        size: 138
        Later { name: "lockIcon"; Icon { icon: "Ui.lock"; size: 60; anchors { right: parent.right; bottom: parent.bottom } } }
    }
    VStack {
        grow: 1
        spacing: 6
        HStack {
            spacing: 12
            Label { name: "nameText"; grow: 1; size: 42; lines: 1; align: "start" }
            Tag { name: "LevelGroup"; label.name: "levelText"; color: Theme.sea }
        }
        Caption { name: "descText"; align: "start"; lines: 2 }
        HStack {
            name: "openedUI"
            justify: "start"
            spacing: 12
            Figure {
                icon: "Price.Gold"
                label.name: "goldText"
                Icon { name: "goldBuffGO"; icon: "Ui.bolt"; size: 42 }
                Icon { name: "facilityHelpGO"; icon: "Ui.friends"; size: 42 }
            }
            Figure { picture.name: "scoreTypeIcon"; label.name: "scorePointsText" }
            Figure { icon: "Ui.seat"; label.name: "seatText" }
        }
        // The cat house's and the marina's own figures, made only in their rows.
        Later {
            name: "catHouseUI"
            HStack {
                justify: "start"
                spacing: 12
                Figure { icon: "Ui.home"; label.name: "totalHouseCount" }
                Figure { icon: "Ui.cat"; label.name: "currentCatCount" }
                Figure { icon: "Ui.sleep"; label.name: "emptyHouseCount" }
            }
        }
        Later {
            name: "marinaUI"
            HStack {
                justify: "start"
                Figure { icon: "Ui.boat"; label.name: "marinaSlotText" }
            }
        }
    }
}
