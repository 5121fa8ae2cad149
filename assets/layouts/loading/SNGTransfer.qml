// The trip between two islands: the plane on its way, whose island is ahead, and how far it has loaded.
import kit

Layer {
    component: "SNGLoadingSceneManager"

    Icon { anchors.fill: parent; icon: "Logo.loading"; fit: "cover" }
    Box { anchors.fill: parent; color: Theme.dim }

    VStack {
        anchors.centerIn: parent
        spacing: 48

        Portrait {
            size: 288
            icon: "Ui.portrait"
            Icon { name: "thumbnailImage"; active: false; anchors { fill: parent; margins: 6 } fit: "cover"; radius: 138 }
        }
        HStack {
            spacing: 36

            Icon { icon: "Ui.island"; size: 120; color: Theme.paper }
            Bobbing {
                rise: 12
                Node {
                    name: "airplaneIcon"
                    width: 168
                    height: 168
                    Icon { anchors.centerIn: parent; icon: "Hud.airplane"; size: 168 }
                }
            }
            Icon { icon: "Ui.island"; size: 120; color: Theme.paper }
        }
        Card {
            width: 840
            padding: 30
            Label { name: "descText"; size: 44; color: Theme.ink }
        }
    }
    VStack {
        anchors { bottom: parent.bottom; bottomMargin: 84; horizontalCenter: parent.horizontalCenter }
        Gauge { width: 720; height: 66; color: Theme.paper; tone: Theme.coral; bar.name: "progressBar"; label.name: "progressText" }
    }
}
