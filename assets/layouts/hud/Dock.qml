// The cream shelf along the bottom, on which the feature buttons stand. It grows with them.
import kit

HStack {
    // Every child but the shelf itself is a button.
    readonly property real buttonWidth: Math.min(198, 996 / Math.max(1, visibleChildren.length - 1))

    paddingX: 24
    spacing: 0

    Card { z: -1; anchors { fill: parent; topMargin: 48 } radius: 54; shadow: 10; lip: 9 }
}
