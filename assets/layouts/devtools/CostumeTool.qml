// The costume authoring tool: the cat, the part it wears, and the handles that move, turn and scale the part
// on its bones. Save records the placement for the cat's body.
import kit

Backdrop {
    component: "CostumeToolManager"
    blurs: false

    ModelView {
        name: "stage"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: parent.height * 0.5
        span: 2.6
        lookHeight: 1.35
        Spot { name: "catSpot"; at: "0,0,0"; turn: 20 }
    }
    Card {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }
        padding: 24
        spacing: 12
        HStack {
            spacing: 12
            RoundButton { name: "prevCatButton"; icon: "Ui.arrowLeft"; size: 96 }
            Label { name: "currentCatText"; size: 34; grow: 1; lines: 1 }
            RoundButton { name: "nextCatButton"; icon: "Ui.arrowRight"; size: 96 }
        }
        HStack {
            spacing: 12
            RoundButton { name: "prevPartButton"; icon: "Ui.arrowLeft"; size: 96 }
            Label { name: "currentPartText"; size: 34; grow: 1; lines: 1 }
            RoundButton { name: "nextPartButton"; icon: "Ui.arrowRight"; size: 96 }
        }
        TextField { name: "searchInputField"; hint.text: "search a part"; limit: 40 }
        Label { name: "selectedCostumeObjectText"; size: 28; color: Theme.softInk }
        Tiles {
            columns: 6
            spacing: 12
            PillButton { name: "moveXMinus"; small: true; text: "x-"; minWidth: 140 }
            PillButton { name: "moveXPlus"; small: true; text: "x+"; minWidth: 140 }
            PillButton { name: "moveYMinus"; small: true; text: "y-"; minWidth: 140 }
            PillButton { name: "moveYPlus"; small: true; text: "y+"; minWidth: 140 }
            PillButton { name: "moveZMinus"; small: true; text: "z-"; minWidth: 140 }
            PillButton { name: "moveZPlus"; small: true; text: "z+"; minWidth: 140 }
            PillButton { name: "turnXMinus"; small: true; tone: Theme.lilac; text: "x-°"; minWidth: 140 }
            PillButton { name: "turnXPlus"; small: true; tone: Theme.lilac; text: "x+°"; minWidth: 140 }
            PillButton { name: "turnYMinus"; small: true; tone: Theme.lilac; text: "y-°"; minWidth: 140 }
            PillButton { name: "turnYPlus"; small: true; tone: Theme.lilac; text: "y+°"; minWidth: 140 }
            PillButton { name: "turnZMinus"; small: true; tone: Theme.lilac; text: "z-°"; minWidth: 140 }
            PillButton { name: "turnZPlus"; small: true; tone: Theme.lilac; text: "z+°"; minWidth: 140 }
        }
        HStack {
            spacing: 12
            PillButton { name: "scaleDown"; small: true; tone: Theme.mint; text: "Smaller" }
            PillButton { name: "scaleUp"; small: true; tone: Theme.mint; text: "Bigger" }
            PillButton { name: "resetButton"; small: true; tone: Theme.danger; text: "Reset" }
            PillButton { name: "saveButton"; small: true; tone: Theme.gold; text: "Save" }
        }
        Label { name: "logText"; size: 28; color: Theme.softInk; text: "saved:" }
    }
}
