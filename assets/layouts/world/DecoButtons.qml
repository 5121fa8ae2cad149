import kit

// The buttons over a decoration with a show. One of them is there at a time.
WorldLabel {
    VStack {
        name: "canvasGroup"
        RoundButton { name: "playButton"; active: false; icon: "Ui.play"; size: 108 }
        RoundButton { name: "onButton"; active: false; icon: "Ui.power"; size: 108 }
        RoundButton { name: "offButton"; active: false; icon: "Ui.stop"; tone: Theme.butter; size: 108 }
        Bobbing {
            name: "waitIcon"
            active: false
            Balloon {
                across: true
                paddingX: 24
                label.active: false
                Icon { icon: "Ui.cat"; size: 72 }
                Icon { icon: "Ui.clock"; size: 54 }
            }
        }
    }
}
