// The catch game: the cat sits on the beach with a paw glove, and treats and junk fly at it.
import kit

Backdrop {
    component: "MiniGameCatch"
    blurs: false
    color: "#BDE8F6"
    dim: "#00000000"
    fields: ({ closeImmediately: true, preventClose: true, useCanvasCamera: true })

    Node {
        name: "window"
        anchors.fill: parent

        // The sky, the sea and the sand.
        Box { anchors { left: parent.left; right: parent.right; top: parent.top } height: parent.height * 0.45; color: "#A8DDF2" }
        Icon { icon: "Ui.cloud"; size: 220; x: 90; y: parent.height * 0.12; opacity: 0.9 }
        Icon { icon: "Ui.cloud"; size: 160; x: parent.width - 300; y: parent.height * 0.2; opacity: 0.8 }
        Box { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: parent.height * 0.55; color: "#7CCBE0" }
        Box { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: parent.height * 0.23; color: "#FFF3D6" }
        Box { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: parent.height * 0.2; color: "#F6DFA8"; radius: 0 }

        // Taps anywhere swing the paw.
        Node { name: "field"; anchors.fill: parent; solid: true }

        Node {
            name: "catParent"
            floating: true
            width: 360
            height: 360

            Box { anchors.horizontalCenter: parent.horizontalCenter; y: 300; width: 300; height: 60; radius: Theme.round; color: "#30000000" }
            Portrait { name: "catFrame"; size: 320; anchors.centerIn: parent; picture.name: "catIcon"; picture.fit: "contain"; color: "#FFF8EC"; edge: Theme.ink }
            Icon { name: "dizzy"; active: false; icon: "Ui.sparkle"; size: 140; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -70 } color: Theme.butter }
        }
        Icon { name: "paw"; floating: true; icon: "Ui.paw"; size: 170; color: "#FFF1D6" }
        Node {
            name: "hitFx"
            active: false
            floating: true
            width: 200
            height: 200
            Sunburst { anchors.centerIn: parent; size: 260 }
        }

        Node {
            name: "drops"
            anchors.fill: parent
            Prototype { Icon { name: "drop"; active: false; floating: true; size: 150 } }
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
            HudLabel { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: parent.height * 0.3 } key: "minigame.catch.gameover"; size: 110; bold: true; color: Theme.coral }
        }

        Balloon {
            name: "hitGuide"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: parent.height * 0.37 }
            label.key: "minigame.catch.guide"
        }
        HudLabel { name: "countDownText"; anchors { horizontalCenter: parent.horizontalCenter; top: title.bottom } text: "3"; size: 200; bold: true; color: Theme.butter }
    }
}
