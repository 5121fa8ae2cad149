import kit

Popup {
    title: "Nap time?"

    Node {
        height: 300
        Sunburst { size: 420 }
        Icon { icon: "Ui.sleep"; size: 240; anchors.centerIn: parent }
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
