// The photo mode: between the HUD and the popups.
import kit

Layer {
    components: ["Screenshot", "ScreenshotUI"]
    active: false
    order: 15

    Node {
        name: "screenshotPreviewer"
        components: ["CaptureAndBlurUI", "ScreenshotPreviewer"]
        active: false
        anchors.fill: parent
        solid: true

        Icon { name: "blurImage"; anchors.fill: parent; fit: "stretch" }
        Box { anchors.fill: parent; color: Theme.dim }
        Box {
            name: "frame"
            anchors { centerIn: parent; verticalCenterOffset: -160 }
            padding: 30
            paddingBottom: 18
            spacing: 12
            radius: 24
            color: Theme.white
            shadow: 18

            Icon { name: "capturedImage"; fit: "stretch"; radius: 12 }
            Icon { icon: "Logo.English"; width: 260; height: 125 }
        }
    }
    Node {
        name: "canvasGroup"
        anchors.fill: parent

        Node {
            name: "hiddenButtons"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 150

            Node { name: "hiddenLeft"; solid: true; width: 150; height: 150; anchors.left: parent.left }
            Node { name: "hiddenRight"; solid: true; width: 150; height: 150; anchors.right: parent.right }
        }
        RoundButton { name: "backButton"; icon: "Ui.back"; size: 132; anchors { left: parent.left; top: parent.top; margins: 36 } }
        RoundButton {
            name: "cameraShotButton"
            icon: "Hud.camera"
            size: 216
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 96 }
        }
        VStack {
            name: "shareButtonGroup"
            active: false
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 60 }
            spacing: 24

            Chip { name: "shareHelpText"; active: false; icon: "Hud.quest"; key: "ui.screenshot.shareHelp" }
            HStack {
                PillButton { name: "downloadButton"; icon: "Ui.save"; key: "ui.btn.save" }
                PillButton { name: "otherShareButton"; icon: "Ui.share"; key: "ui.btn.share"; tone: Theme.ad }
                RoundButton { name: "cropBtn"; icon: "Ui.zoom"; size: 132 }
                RoundButton { name: "uploadButton"; active: false; icon: "Ui.portrait"; size: 132 }
            }
            HStack {
                PillButton { name: "faceBookButton"; text: "Facebook"; small: true; tone: Theme.quiet }
                PillButton { name: "instagramButton"; text: "Instagram"; small: true; tone: Theme.quiet }
                PillButton { name: "twitterButton"; text: "Twitter"; small: true; tone: Theme.quiet }
            }
        }
    }
    Box { name: "flash"; widgets: "Image"; active: false; anchors.fill: parent; color: Theme.white }
}
