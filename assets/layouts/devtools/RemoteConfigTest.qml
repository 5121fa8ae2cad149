// The remote-configuration scene: the defaults the game would set, and a refresh button that does nothing.
import kit

Backdrop {
    component: "RemoteConfigTest2"
    blurs: false

    Card {
        anchors { fill: parent; margins: 24 }
        padding: 24
        spacing: 18
        PillButton { name: "refreshButton"; text: "갱신!"; minWidth: 300; minHeight: 300 }
        Label { name: "outputString"; size: 28; align: "start"; text: "" }
    }
}
