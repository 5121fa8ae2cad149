import kit

Popup {
    component: "FavoriteCatSelectPopup"
    key: "facilityUpgradePopup.favoriteCats"
    tall: true

    Label { name: "messageText"; key: "tutorial.favoriteCat"; size: 36; color: Theme.softInk }
    Inset {
        grow: 1
        padding: 12
        ScrollList {
            columns: 3
            list { name: "catList"; component: "FavoriteCatChoices" }
            Prototype {
                ItemCell {
                    property bool chosen: false

                    name: "catChoice"
                    component: "FavoriteCatChoice"
                    color: chosen ? Theme.butter : Theme.white
                    picture { name: "portrait"; size: 198 }
                    label { name: "nameText"; size: 36 }
                    paddingBottom: 18
                    Caption { name: "levelText"; lines: 1 }
                    Icon { visible: parent.chosen; icon: "Ui.heart"; size: 72; anchors { right: parent.right; top: parent.top; margins: 12 } }
                }
            }
        }
        VStack {
            name: "noCatsText"
            anchors.centerIn: parent
            width: 660
            Icon { icon: "Ui.heart"; size: 180 }
            Caption { key: "ui.favoriteCatInfoPopup.noCats"; size: 38 }
        }
    }
    CheckBox { name: "toggleRegisterOtherFacility"; label { name: "toggleText"; size: 36; grow: 1 } }
    Chip { name: "resourceGroup"; picture.name: "resourceImage"; label { name: "resourceText"; size: 46 } minHeight: 90 }
    Answers { cancel.key: "ui.btn.cancel"; confirm.key: "ui.btn.ok" }
}
