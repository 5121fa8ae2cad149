// The cream shelf along the bottom, on which the feature buttons stand. It grows with them.
import kit

HStack {
    id: dock

    paddingX: 24
    spacing: 0

    Card { z: -1; anchors { fill: parent; topMargin: 48 } radius: 54; shadow: 10; lip: 9 }
}
