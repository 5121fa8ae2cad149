// The first thing the player sees.
import kit

Layer {
    component: "LoadingSceneManager"

    Icon { anchors.fill: parent; icon: "Logo.loading"; fit: "cover" }
    Bobbing {
        anchors { top: parent.top; topMargin: parent.height * 0.12; horizontalCenter: parent.horizontalCenter }
        Icon { icon: "Logo.English"; width: 936; height: 450 }
    }
    VStack {
        anchors { bottom: parent.bottom; bottomMargin: 84; horizontalCenter: parent.horizontalCenter }
        spacing: 24

        Gauge { width: 720; height: 66; color: Theme.paper; tone: Theme.coral; bar.name: "progressBar"; label.name: "progressText" }
        HudLabel { name: "versionText"; size: 34 }
    }
}
