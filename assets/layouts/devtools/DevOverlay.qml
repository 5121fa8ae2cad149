// The developer build's overlays over the HUD: the clock and state lines, the frame-rate and memory
// inspectors (hidden until the panel shows them) and the balance simulator, folded until it is opened.
import kit

Node {
    component: "DevOverlay"
    anchors.fill: parent

    // Low on the left, over the sea and clear of the HUD's buttons.
    VStack {
        name: "devOnly"
        component: "DevMode"
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: 30; bottomMargin: 410 }
        spacing: 6
        align: "start"
        VStack {
            name: "inspectors"
            active: false
            spacing: 0
            align: "start"
            component: "DevInfoManager"
            HudLabel { name: "fpsImgNum"; size: 30; align: "start"; text: "FPS: 0" }
            HudLabel { name: "reservedMemImgNum"; size: 30; align: "start"; text: "ReservedMem: 0" }
            HudLabel { name: "allocMemImgNum"; size: 30; align: "start"; text: "AllocMem: 0" }
            HudLabel { name: "monoMemImgNum"; size: 30; align: "start"; text: "MonoMem: 0" }
        }
        Node {
            name: "timeChecker"
            component: "TimeChecker"
            width: 640
            height: 190
            Label { name: "timeText"; anchors.fill: parent; size: 28; align: "start"; color: Theme.white; outline: Theme.ink }
        }
    }
    VStack {
        name: "balanceAdmin"
        component: "BalanceAdmin"
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 30; bottomMargin: 410 }
        align: "end"
        spacing: 6
        Card {
            name: "balancePanel"
            active: false
            padding: 18
            spacing: 6
            Label { name: "playingTimeText"; size: 30 }
            Label { name: "estimateIncomeGoldsText"; size: 30; color: Theme.gold }
            Label { name: "moveHourText"; size: 30 }
            PillButton { name: "ElapseTimeSequential"; small: true; text: "Next step of the day" }
            PillButton { name: "ElapseTime(1)"; small: true; text: "1 h online" }
            PillButton { name: "ElapseTimeWithOffLineBonus(1)"; small: true; text: "1 h away" }
            PillButton { name: "AutoPlay(5)"; small: true; text: "Auto-play 5 h" }
            PillButton { name: "AutoPlayDay(1)"; small: true; text: "Auto-play a day" }
            PillButton { name: "AutoPlayDayHard(1)"; small: true; text: "A day, dearest first" }
            PillButton { name: "AutoPlayDayHardest(1)"; small: true; text: "A day, last only" }
        }
        // Below the panel, so that it stays where it was while the panel opens upwards.
        RoundButton { name: "balanceToggle"; icon: "Ui.clock"; size: 96 }
    }
}
