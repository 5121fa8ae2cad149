// The tutorial's pointer, over every screen.
import kit

Layer {
    component: "Highlighter"
    order: 50

    // Swallows a touch that is not to reach the game.
    Node { name: "tapShield"; active: false; solid: true; anchors.fill: parent }

    // The game draws it at two to four times this size.
    Icon { name: "circle"; active: false; floating: true; icon: "Ui.circle"; size: 78 }

    // Its middle is the target's. The game chooses where on the target the tip touches, how the hand lies and
    // how large it is drawn, so that it covers no words and stays on the screen.
    Node {
        id: finger

        property real tipX: 0
        property real tipY: 0
        property real turn: -27
        property real reach: 1

        name: "finger"
        active: false
        floating: true
        width: 12
        height: 12

        Node {
            anchors { centerIn: parent; horizontalCenterOffset: finger.tipX; verticalCenterOffset: finger.tipY }
            rotation: finger.turn
            scale: finger.reach

            Icon {
                icon: "Ui.finger"
                size: 192
                x: -77

                SequentialAnimation on y {
                    running: finger.visible
                    loops: Animation.Infinite
                    NumberAnimation { from: -6; to: 42; duration: 600; easing.type: Easing.InOutSine }
                    NumberAnimation { to: -6; duration: 250; easing.type: Easing.InQuad }
                    PauseAnimation { duration: 150 }
                }
            }
        }
    }
}
