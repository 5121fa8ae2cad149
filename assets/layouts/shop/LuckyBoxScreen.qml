// What both lucky box screens share: the posing cat, the mileage and the three ways to draw.
import kit

Popup {
    id: screen

    default property alias extra: more.data
    property alias below: belowStage.data
    property color tone: Theme.gems
    property alias stageHeight: stage.height

    windowWidth: 1008

    // A price button with its own covers for "not yet" and "done today". Three of them share the card's
    // width, so a long price, as Russian's word for a free draw, takes smaller letters rather than push the
    // last button out of the window.
    component DrawButton: CostButton {
        component: "RandomBoxBuyButton"
        minWidth: 288
        maxWidth: 304
        minHeight: 150
        tone: screen.tone
        label.size: 32
        picture.icon: "Resource.gem"

        Box {
            name: "notReady"
            floating: true
            anchors.fill: parent
            radius: 54
            color: "#B0FFF8EC"
            justify: "center"
            Icon { icon: "Ui.lock"; size: 66 }
        }
        Box {
            name: "completed"
            floating: true
            anchors.fill: parent
            radius: 54
            color: "#C0FFF8EC"
            justify: "center"
            Icon { icon: "Ui.check"; size: 72 }
        }
    }

    Inset {
        id: stage
        name: "stage"
        height: 720
        padding: 0
        color: "#FFF1D6"

        Tappable {
            name: "skipAnimationButton"
            anchors.fill: parent
            color: "#00FFFFFF"
            lip: 0
        }
        ModelView {
            name: "catView"
            anchors.fill: parent
            // Room above the head for a cat that stands up in a tall hat, and the paws clear of the names
            // and words at the foot of the stage.
            span: 4.1
            lookHeight: 1
            pitch: 8
            Spot { name: "catParent"; at: "0,0,0"; turn: -16 }
        }
        RoundButton {
            name: "showRateInfoButton"
            active: false
            icon: "Ui.question"
            size: 96
            anchors { right: parent.right; top: parent.top; margins: 18 }
        }
        VStack {
            id: more
            floating: true
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 24 }
        }
    }
    VStack { id: belowStage; spacing: 12 }
    HStack {
        spacing: 18
        Icon { icon: "Ui.star"; size: 72 }
        VStack {
            grow: 1
            spacing: 6
            Gauge { name: "mileageGauge"; component: "ProgressGauge"; tone: Theme.butter; bar.name: "progressImage"; label.name: "progressText" }
            Caption { name: "mileageDescText"; key: "ui.shop.mileage.desc"; align: "start" }
        }
        PillButton { name: "mileageRewardButton"; active: false; key: "ui.btn.get"; tone: Theme.go; small: true; Sparkles {} }
    }
    HStack {
        spacing: 12
        justify: "center"
        DrawButton { name: "dailyGachaButton"; key: "ui.shop.dailyDraw"; tone: Theme.coral }
        DrawButton { name: "gachaButton"; key: "shopPopup.ui.pickCount1" }
        DrawButton { name: "gacha11Button"; key: "shopPopup.ui.pickCount11" }
    }
}
