// The scene that readies an island model for its navigation mesh.
import kit

Backdrop {
    component: "NavMeshBakeScene"
    blurs: false

    Card {
        anchors { fill: parent; margins: 24 }
        padding: 24
        spacing: 18
        Heading { text: "Navigation mesh" }
        Tiles {
            columns: 2
            spacing: 12
            PillButton { name: "initSurfaceButton"; small: true; text: "Take surface" }
            PillButton { name: "changeLayerPrefixedButton"; small: true; text: "Prefixed layers" }
            PillButton { name: "changeLayerObstacleButton"; small: true; text: "Obstacles" }
            PillButton { name: "clearButton"; small: true; tone: Theme.danger; text: "Clear" }
            PillButton { name: "showMeshesButton"; small: true; text: "Show meshes" }
            PillButton { name: "hideMeshesButton"; small: true; text: "Hide meshes" }
        }
        Label { name: "summaryText"; size: 30; align: "start"; text: "" }
    }
}
