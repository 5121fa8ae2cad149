// The HUD on a friend's island: whose island it is and what one may do about them, the visit's tasks and the
// gold it has brought home, and the ways back, to the friends and to the chat.
import kit

Node {
    id: panel

    readonly property real margin: 30

    component: "MainSNGUI"
    anchors.fill: parent

    Card {
        name: "ownerCard"
        anchors { left: parent.left; top: parent.top; leftMargin: panel.margin; topMargin: 42 }
        across: true
        align: "center"
        padding: 21
        spacing: 21
        radius: 54

        Portrait {
            size: 150
            icon: "Ui.portrait"
            Icon { name: "thumbnailImage"; anchors { fill: parent; margins: 6 } fit: "cover"; radius: 69 }
        }
        VStack {
            align: "start"
            spacing: 12

            Label { name: "nicknameText"; size: 42; bold: true; lines: 1; maxWidth: 420; align: "start"; color: Theme.ink }
            HStack {
                spacing: 12

                PillButton { name: "followButton"; small: true; icon: "Ui.addFriend"; key: "ui.sng.btn.follow" }
                Chip {
                    name: "followCompleted"
                    active: false
                    icon: "Ui.check"
                    key: "ui.sng.following"
                    RoundButton { name: "unfollowButton"; size: 72; icon: "Ui.close" }
                }
                RoundButton { name: "blockButton"; size: 96; icon: "Ui.block" }
                PillButton { name: "isBanned"; active: false; small: true; tone: Theme.quiet; icon: "Ui.block"; key: "ui.sng.blocked" }
                RoundButton { name: "takePictureButton"; active: false; size: 96; icon: "Ui.camera" }
            }
        }
    }

    VStack {
        anchors { right: parent.right; top: parent.top; rightMargin: panel.margin; topMargin: 42 }
        spacing: 36

        HudButton { name: "catHelpButton"; size: 138; icon: "Hud.cat"; label.name: "catHelpText" }
        HudButton { name: "facilityHelpButton"; size: 138; icon: "Hud.facilitySupport"; label.name: "facilityHelpText" }
    }

    Bobbing {
        name: "getGoldObject"
        active: false
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 276 }
        rise: 6

        GlassPill {
            name: "getGoldAnimator"
            active: false
            height: 84
            Icon { icon: "Price.Gold"; size: 66 }
            Label { name: "getGoldText"; size: 44; bold: true; lines: 1; color: Theme.butter }
        }
    }

    Dock {
        anchors { bottom: parent.bottom; bottomMargin: panel.margin; horizontalCenter: parent.horizontalCenter }

        DockButton { name: "comebackHomeButton"; active: true; icon: "Hud.home"; key: "ui.hud.home" }
        DockButton { name: "friendListButton"; active: true; icon: "Hud.friend"; key: "ui.hud.friend" }
        DockButton { name: "chatButton"; active: true; icon: "Hud.chat"; key: "ui.hud.chat" }
    }
}
