// A feature on the dock: a big icon that stands out over the shelf's edge, and its name.
import kit

Tappable {
    property alias icon: picture.icon
    property alias key: label.key

    active: false
    components: ["NotificationIcon"]
    width: parent.buttonWidth
    height: 192

    Icon { id: picture; size: 132; anchors { top: parent.top; horizontalCenter: parent.horizontalCenter } }
    Label {
        id: label
        size: 34
        lines: 1
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6; bottomMargin: 18 }
    }
    Badge { name: "notiObject"; anchors.rightMargin: 12; anchors.topMargin: 0 }
}
