// The newest chat line, for a few seconds, below the top of the HUD. Its words are another player's and are
// drawn as they were typed.
import kit

Node {
    component: "UserChatToast"
    anchors.fill: parent

    Box {
        name: "uiBaseObj"
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: 264 }
        // Between the HUD's side buttons.
        width: Math.min(parent.width - 360, 936)

        Tappable {
            name: "chatTextButton"
            radius: 48
            color: Theme.glass
            paddingX: 36
            paddingTop: 18; paddingBottom: 18

            HStack {
                name: "chatObj"
                justify: "start"
                spacing: 18
                Icon { icon: "Hud.chat"; size: 66 }
                Label { name: "chatText"; grow: 1; size: 36; lines: 2; align: "start"; color: Theme.white }
            }
            HStack {
                name: "chatAnnounceObj"
                justify: "start"
                spacing: 18
                Icon { icon: "Ui.notice"; size: 66 }
                Label { name: "chatAnnounceText"; grow: 1; size: 36; lines: 2; align: "start"; color: Theme.butter }
            }
        }
    }
}
