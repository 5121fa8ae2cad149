// The developer build's command panel. Its command buttons are made from each page's prototype, and each
// page but the first when it is first shown.
import kit

Popup {
    component: "AdminPopup"
    title: "Developer"
    tall: true

    HStack {
        spacing: 12
        Caption { text: "Save target" }
        PillButton { name: "ToggleSaveDataPlovertide"; small: true; tone: Theme.mint; text: "Plovertide"; Icon { name: "back"; icon: "Ui.check"; size: 48 } }
        PillButton { name: "ToggleSaveDataVantry"; small: true; tone: Theme.mint; text: "Vantry"; Icon { name: "back"; icon: "Ui.check"; size: 48 } }
    }
    TabBar {
        name: "tabs"
        Tab { name: "tab0"; component: "TabButton"; text: "Goods"; minWidth: 100; paddingX: 6 }
        Tab { name: "tab1"; component: "TabButton"; text: "Cats"; minWidth: 100; paddingX: 6 }
        Tab { name: "tab2"; component: "TabButton"; text: "Island"; minWidth: 100; paddingX: 6 }
        Tab { name: "tab3"; component: "TabButton"; text: "Quests"; minWidth: 100; paddingX: 6 }
        Tab { name: "tab4"; component: "TabButton"; text: "Jumps"; minWidth: 100; paddingX: 6 }
        Tab { name: "tab5"; component: "TabButton"; text: "Social"; minWidth: 100; paddingX: 6 }
        Tab { name: "tab6"; component: "TabButton"; text: "Tests"; minWidth: 100; paddingX: 6 }
    }
    ScrollList {
        spacing: 18
        VStack {
            name: "menu0"
            spacing: 18
            HStack { spacing: 12; TextField { name: "GoldInputField"; hint.text: "gold"; limit: 40; grow: 1 }
                PillButton { name: "SetGoldBtn"; small: true; text: "Set gold" } }
            HStack { spacing: 12; TextField { name: "GemInputField"; hint.text: "gems"; limit: 40; grow: 1 }
                PillButton { name: "SetGemBtn"; small: true; text: "Set gems" } }
            PillButton { name: "resetButton"; small: true; tone: Theme.danger; text: "Reset save" }
            Tiles { name: "commands"; columns: 2; spacing: 12; Prototype { PillButton { name: "command"; small: true; tone: Theme.gold; minWidth: 420; maxWidth: 420; label.size: 30 } } }
        }
        Later {
            name: "menu1"
            VStack {
                spacing: 18
                Tiles { name: "catList"; columns: 3; spacing: 12; Prototype { PillButton { name: "cat"; small: true; tone: Theme.mint; minWidth: 280; label.size: 28 } } }
            }
        }
        Later {
            name: "menu2"
            VStack {
                spacing: 18
                HStack { spacing: 12; Caption { text: "Camera preset" }
                    Label { name: "camPresetNumberText"; size: 36; text: "0" } }
                Tiles { name: "commands"; columns: 2; spacing: 12; Prototype { PillButton { name: "command"; small: true; tone: Theme.gold; minWidth: 420; maxWidth: 420; label.size: 30 } } }
            }
        }
        Later {
            name: "menu3"
            VStack {
                spacing: 18
                HStack { spacing: 12; TextField { name: "QuestIndexInputField"; hint.text: "main quest index"; limit: 40; grow: 1 }
                    PillButton { name: "QuestStart"; small: true; text: "Start" } }
                Tiles { name: "commands"; columns: 2; spacing: 12; Prototype { PillButton { name: "command"; small: true; tone: Theme.gold; minWidth: 420; maxWidth: 420; label.size: 30 } } }
            }
        }
        Later {
            name: "menu4"
            VStack {
                spacing: 18
                Tiles { name: "commands"; columns: 2; spacing: 12; Prototype { PillButton { name: "command"; small: true; tone: Theme.gold; minWidth: 420; maxWidth: 420; label.size: 30 } } }
            }
        }
        Later {
            name: "menu5"
            VStack {
                spacing: 18
                TextField { name: "DownloadUserIDInputField"; hint.text: "user id to copy from"; limit: 40; grow: 1 }
                TextField { name: "UploadUserIDInputField"; hint.text: "user id"; limit: 40; grow: 1 }
                TextField { name: "ConfirmUploadInputField"; hint.text: "confirm"; limit: 40; grow: 1 }
                Tiles { name: "commands"; columns: 2; spacing: 12; Prototype { PillButton { name: "command"; small: true; tone: Theme.gold; minWidth: 420; maxWidth: 420; label.size: 30 } } }
            }
        }
        Later {
            name: "menu6"
            VStack {
                spacing: 18
                HStack { spacing: 12; TextField { name: "RateUpLuckyBoxInputField"; hint.text: "rate-up draws"; limit: 40; grow: 1 }
                    TextField { name: "RateUpMileageInputField"; hint.text: "mileage draws"; limit: 40; grow: 1 } }
                Label { name: "toggleDBText"; size: 34; text: "배포DB로 전환" }
                Tiles { name: "commands"; columns: 2; spacing: 12; Prototype { PillButton { name: "command"; small: true; tone: Theme.gold; minWidth: 420; maxWidth: 420; label.size: 30 } } }
            }
        }
    }
}
