// A HUD button for something that an ad pays for, with what it brings on a tag along its bottom.
import kit

HudButton {
    property alias tag: tag

    active: false
    picture.anchors.verticalCenterOffset: -12

    Icon { icon: "Ui.ad"; size: 60; anchors { right: parent.right; top: parent.top; margins: -15 } }
    Tag {
        id: tag
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -18 }
        padding: 0
        paddingX: 15
        maxWidth: 174
        edge: Theme.white
        edgeWidth: 4
    }
}
