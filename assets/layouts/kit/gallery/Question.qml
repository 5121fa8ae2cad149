import kit

Popup {
    title: "Nap time?"

    Node {
        width: 420
        height: 360
        Sunburst { size: 390 }
        Bobbing { anchors.centerIn: parent; Icon { icon: "Ui.cat"; size: 240 } }
        Sparkles {}
    }
    Label { name: "messageText"; rich: true; text: "Biscuit has been awake for <color=#F2705F>nine whole minutes</color>. Let her rest?" }
    Inset {
        HStack {
            Caption { text: "Pillow" }
            Chip { icon: "Price.Gem"; text: "20"; color: Theme.white }
        }
    }
    Answers { cancel.text: "Not yet"; confirm.text: "Sweet dreams" }
}
