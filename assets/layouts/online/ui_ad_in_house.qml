// The game's own video ad: the clip fills the screen, a ring counts down until it may be skipped, and the end
// card offers the game's store page and the reward.
import kit

Layer {
    component: "ui_ad_in_house"
    // Over the popups, since whoever asked for the ad waits behind its waiting popup.
    order: 80
    solid: true

    Box { anchors.fill: parent; color: "#232A48" }

    // The clip itself, letterboxed; a tap on it opens the store page.
    Icon {
        name: "code_obj_video_player"
        components: ["VideoPlayer"]
        anchors.fill: parent
        fit: "contain"
    }
    Tappable { name: "code_btn_click_ad"; anchors.fill: parent }

    VStack {
        name: "code_obj_loading"
        anchors.centerIn: parent
        spacing: 24

        Icon { name: "spinner"; component: "LoadingSpinner"; icon: "Ui.spinner"; size: 150 }
        HudLabel { key: "ui.inHouseAd.loading"; size: 40 }
    }

    Tag {
        anchors { left: parent.left; top: parent.top; leftMargin: 48; topMargin: 72 }
        key: "ui.inHouseAd.tag"
        color: Theme.ad
    }
    Tappable {
        name: "code_btn_skip_ad"
        anchors { right: parent.right; top: parent.top; rightMargin: 48; topMargin: 60 }
        across: true
        minHeight: 120
        minWidth: 250
        padding: 12
        paddingX: 24
        spacing: 12
        radius: Theme.round
        color: Theme.glass

        Node {
            width: 90
            height: 90

            Icon { anchors.centerIn: parent; icon: "Ui.circle"; size: 90; color: "#40FFFFFF" }
            Icon { name: "code_img_circle"; anchors.centerIn: parent; icon: "Ui.circle"; size: 90; color: Theme.butter; fill: 0; fillTowards: "round" }
            Icon { anchors.centerIn: parent; icon: "Ui.skip"; size: 48 }
        }
        HudLabel { name: "code_text_skip_time"; size: 44; lines: 1; maxWidth: 260 }
    }

    // When the clip has ended or been skipped.
    Node {
        name: "code_obj_end_ad"
        anchors.fill: parent
        solid: true

        Box { anchors.fill: parent; color: Theme.dim }
        Card {
            anchors.centerIn: parent
            width: 860
            paddingTop: 60

            Icon { name: "code_img_app"; icon: "Ui.island"; size: 300; radius: 66 }
            Heading { key: "ui.inHouseAd.endTitle" }
            Caption { key: "ui.inHouseAd.endMsg" }
            PillButton { name: "code_btn_ok"; label.name: "code_text_ok"; key: "ui.inHouseAd.get"; icon: "Ui.link"; tone: Theme.go; stretch: true }
            PillButton { name: "code_btn_close"; key: "ui.inHouseAd.collect"; icon: "Ui.gift"; tone: Theme.ad; stretch: true }
        }
    }
}
