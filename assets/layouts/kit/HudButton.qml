// A feature button over the island: an icon on a cream tile, with an optional caption.
import kit

Tappable {
    id: button

    property alias icon: picture.icon
    property alias key: label.key
    property alias picture: picture
    property alias label: label
    property real size: 138

    width: size
    height: size
    radius: size * 0.34
    color: Theme.paper
    edge: Theme.edge
    edgeWidth: 5
    lip: 8
    shadow: 8

    Icon {
        id: picture
        name: "ButtonIcon"
        size: button.size * 0.8
        anchors { centerIn: parent; verticalCenterOffset: label.text ? -14 : -5 }
    }
    HudLabel {
        id: label
        name: "ButtonText"
        size: 34
        width: button.size + 24
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -14 }
    }
}
