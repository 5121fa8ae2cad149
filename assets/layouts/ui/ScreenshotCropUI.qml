import kit

Popup {
    component: "ScreenshotCropUI"
    key: "ui.screenshot.crop"
    card.spacing: 60

    Icon {
        name: "baseTexture"
        fit: "stretch"
        color: "#8C86B0"

        Box { name: "cropFrame"; anchors { fill: cut; margins: -8 } color: Theme.gold; radius: 8 }
        Icon {
            id: cut
            name: "croptedTexture"
            fit: "stretch"
            anchors.centerIn: parent
        }
        RoundButton { name: "ltDragIcon"; icon: "Ui.move"; size: 96; anchors.centerIn: parent }
        RoundButton { name: "rbDragIcon"; icon: "Ui.move"; size: 96; anchors.centerIn: parent }
    }
    Answers { cancel.key: "ui.btn.cancel"; confirm.key: "ui.btn.ok" }
}
