import kit

Popup {
    component: "ScreenshotCropUI"
    key: "ui.screenshot.crop"
    card.spacing: 60

    Icon {
        name: "baseTexture"
        fit: "stretch"
        color: "#8C86B0"

        Icon {
            name: "croptedTexture"
            fit: "stretch"
            anchors.centerIn: parent

            Box { anchors { fill: parent; margins: -6 } color: "#00FFFFFF"; edge: Theme.gold; edgeWidth: 8; radius: 8 }
        }
        RoundButton { name: "ltDragIcon"; icon: "Ui.move"; size: 96; anchors.centerIn: parent }
        RoundButton { name: "rbDragIcon"; icon: "Ui.move"; size: 96; anchors.centerIn: parent }
    }
    Answers { cancel.key: "ui.btn.cancel"; confirm.key: "ui.btn.ok" }
}
