// The version test scene: what the game's version record makes of odd texts and comparisons.
import kit

Backdrop {
    component: "VersionTestScene"
    blurs: false

    Card {
        anchors { fill: parent; margins: 24 }
        padding: 24
        Heading { text: "Version tests" }
        Label { name: "versionTestText"; size: 28; align: "start" }
    }
}
