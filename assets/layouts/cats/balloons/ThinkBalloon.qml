// That the cat has something on its mind. The words are on its screen.
import kit

Tappable {
    PictureBalloon {
        Icon { name: "talkUI_talk"; icon: "Ui.chat"; size: 72; anchors.centerIn: parent }
        Icon { name: "talkUI_question"; icon: "Ui.question"; size: 84; anchors.centerIn: parent }
        Icon { name: "ssLoveUIObject"; icon: "Ui.heart"; size: 84; anchors.centerIn: parent }
    }
}
