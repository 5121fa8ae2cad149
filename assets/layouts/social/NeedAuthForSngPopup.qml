// Friends need a signed-in player.
import kit

Popup {
    component: "NeedAuthForSngPopup"
    key: "ui.sng.needAuth.title"

    Label { name: "authDescText"; size: 38; lines: 6 }
    Caption { name: "authLinkText"; lines: 2 }
    PillButton { name: "authButton"; key: "ui.sng.needAuth.help"; icon: "Ui.link"; tone: Theme.sea; minWidth: 420 }
}
