// What friends did while the player was away: the cats they helped come and tell it, a line a second, and the
// rewards of it all are taken at once.
import kit

Popup {
    component: "SNGEventPopup"
    key: "SNGEvent.eventHistory"
    tall: true
    closable: false

    component Place: VStack {
        property alias balloon: talk
        property alias picture: face
        spacing: 6
        width: 300
        Balloon { id: talk; active: false; maxWidth: 300; label.size: 32 }
        Portrait { id: face; size: 210 }
    }

    Node {
        height: 420
        stretch: true
        Place {
            name: "cat0Position"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            balloon.name: "talkBallon0"; balloon.label.name: "talkBallonText0"; picture.picture.name: "catFace0"
        }
        Place {
            name: "cat1Position"
            anchors { left: parent.left; bottom: parent.bottom; bottomMargin: 60 }
            balloon.name: "talkBallon1"; balloon.label.name: "talkBallonText1"; picture.picture.name: "catFace1"
        }
        Place {
            name: "cat2Position"
            anchors { right: parent.right; bottom: parent.bottom; bottomMargin: 60 }
            balloon.name: "talkBallon2"; balloon.label.name: "talkBallonText2"; picture.picture.name: "catFace2"
        }
    }
    Label { name: "friendCatInteractionLimitText"; size: 34; color: Theme.softInk }
    ScrollList {
        grow: 1
        spacing: 12
        list { name: "searchCatList"; component: "SNGCatList" }
        Prototype {
            ListRow {
                name: "eventRow"
                component: "SNGCatThumbnail"
                widgets: "Button Image"
                spacing: 18
                Portrait { size: 108; picture.name: "catIcon" }
                Label { name: "commentText"; grow: 1; align: "start"; size: 34 }
                RewardViewer { name: "rewardIcon"; size: 96; amountWidth: 190 }
            }
        }
    }
    HStack {
        spacing: 24
        PillButton { name: "skipButton"; tone: Theme.quiet; icon: "Hud.skip"; key: "ui.sng.event.skip" }
        PillButton { name: "rewardButton"; active: false; icon: "Ui.gift"; key: "ui.sng.event.reward" }
        PillButton { name: "exitButton"; active: false; tone: Theme.quiet; key: "ui.btn.ok" }
    }
}
