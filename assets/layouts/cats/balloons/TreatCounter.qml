// How many treats the cat has just been given. Several may be rising at once.
import kit

HStack {
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
    spacing: 6

    Icon { icon: "Resource.churu"; size: 84 }
    HudLabel { name: "resouceText"; size: 54 }
}
