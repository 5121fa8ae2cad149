// The catch game: the cat sits on a sandbank with a paw glove, and treats and junk fly at it.
import kit

Backdrop {
    component: "MiniGameCatch"
    blurs: false
    color: "#00000000"
    dim: "#00000000"
    fields: ({ closeImmediately: true, preventClose: true, useCanvasCamera: true })

    Node {
        name: "window"
        anchors.fill: parent

        // The beach itself is in the world, far out at sea; this layer holds what stays over it.
        // Taps anywhere swing the paw.
        Node { name: "field"; anchors.fill: parent; solid: true }

        Icon { name: "touchMark"; active: false; floating: true; icon: "Ui.pawPlain"; size: 120; color: Theme.paper; opacity: 0.8 }
        Node {
            name: "hitFx"
            active: false
            floating: true
            width: 200
            height: 200
            Sunburst { anchors.centerIn: parent; size: 260 }
        }

        // What stays in sight during a play.
        HStack {
            anchors { left: parent.left; top: parent.top; leftMargin: 36; topMargin: 72 }
            spacing: 12
            Node {
                name: "lifeParent"
                width: 300
                height: 96
                HStack { anchors.fill: parent; spacing: 6; Prototype { Icon { name: "life"; icon: "Ui.heart"; size: 90; color: Theme.coral } } }
            }
        }
        VStack {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 60 }
            spacing: 0
            HudLabel { name: "scoreText"; text: "0"; size: 110; bold: true }
            HStack {
                spacing: 6
                HudLabel { key: "minigame.catch.combo"; size: 40 }
                HudLabel { name: "comboText"; text: "0"; size: 40 }
            }
        }
        RoundButton { name: "pauseButton"; icon: "Ui.pause"; size: 130; anchors { right: parent.right; top: parent.top; rightMargin: 36; topMargin: 60 } }

        // The screens of the game's states.
        VStack {
            id: title
            name: "titleScreen"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: parent.height * 0.16 }
            spacing: 24
            HudLabel { key: "minigame.catch.title"; size: 96; bold: true }
            HStack {
                spacing: 12
                Icon { icon: "Ui.trophy"; size: 64 }
                HudLabel { key: "minigame.catch.best"; size: 44 }
                HudLabel { name: "highScoreText"; text: "0"; size: 44 }
                RoundButton { name: "helpButton"; icon: "Ui.help"; size: 110 }
            }
        }
        Node { name: "gameScreen"; anchors.fill: parent }
        Node {
            name: "pauseScreen"
            anchors.fill: parent
            Box { anchors.fill: parent; color: "#50463A8C" }
            HudLabel { anchors.centerIn: parent; key: "minigame.catch.paused"; size: 80 }
            PillButton { name: "resumeButton"; key: "minigame.catch.resume"; icon: "Ui.play"; tone: Theme.go; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: parent.height * 0.3 } }
        }
        Node {
            name: "gameOverScreen"
            anchors.fill: parent
            HudLabel { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: parent.height * 0.16 } key: "minigame.catch.gameover"; size: 110; bold: true; color: Theme.coral }
        }

        Balloon {
            name: "hitGuide"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: parent.height * 0.5 }
            label.key: "minigame.catch.guide"
        }
        HudLabel { name: "countDownText"; anchors { horizontalCenter: parent.horizontalCenter; top: title.bottom } text: "3"; size: 200; bold: true; color: Theme.butter }
        // Over the countdown and the hint, which go on behind it.
        Card {
            name: "helpScreen"
            anchors.centerIn: parent
            width: 900
            spacing: 24
            Heading { key: "minigame.catch.title" }
            Icon { icon: "minigame.helpcatch"; size: 560 }
            Caption { key: "minigame.help.catch.main" }
            PillButton { name: "closeHelpButton"; key: "ui.btn.ok" }
        }
    }
}
