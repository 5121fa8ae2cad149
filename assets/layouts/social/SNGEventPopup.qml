// What friends did while the player was away: the cats they helped come and tell it, a line a second, and the
// rewards of it all are taken at once.
import kit

Popup {
    component: "SNGEventPopup"
    key: "SNGEvent.eventHistory"
    tall: true
    closable: false

    component Talk: Balloon { active: false; maxWidth: 560; label.size: 32; label.lines: 4; label.balanced: true }

    // The cats come in from the sides and sit in a row, the middle one a step ahead; each balloon is held
    // above its cat's head.
    Node {
        height: 560
        stretch: true
        ModelView {
            name: "catStage"
            anchors.fill: parent
            span: 3.76
            lookHeight: 1.63
            pitch: 8

            Spot { name: "cat0Position"; at: "0,0,-0.5" }
            Spot { name: "cat0_exitPosition"; at: "5,0,-0.5" }
            Spot { name: "cat1Position"; at: "-1.75,0,0.4" }
            Spot { name: "cat1_exitPosition"; at: "-5.5,0,0.4" }
            Spot { name: "cat2Position"; at: "1.75,0,0.4" }
            Spot { name: "cat2_exitPosition"; at: "5.5,0,0.4" }
            Spot { name: "front_position"; at: "0,0,-9" }
        }
        Talk { name: "talkBallon0"; label.name: "talkBallonText0" }
        Talk { name: "talkBallon1"; label.name: "talkBallonText1" }
        Talk { name: "talkBallon2"; label.name: "talkBallonText2" }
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
                Label { name: "commentText"; grow: 1; align: "start"; size: 34; balanced: true }
                // Room for the longest amount, so that it stays inside the row.
                Node {
                    width: 200
                    height: 118
                    RewardViewer { name: "rewardIcon"; size: 96; amountWidth: 200; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top } }
                }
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
