// The tutorial's pointer, over every screen.
import kit

Layer {
    component: "Highlighter"
    order: 50

    // The game draws it at two to four times this size.
    Icon { name: "circle"; active: false; floating: true; icon: "Ui.circle"; size: 78 }

    // Its middle is the fingertip.
    Node {
        id: finger

        // From the tip to the screen's edges. The hand turns about its tip to stay in view.
        property real roomRight: 1000
        property real roomBelow: 1000
        readonly property real reach: 216

        name: "finger"
        active: false
        floating: true
        width: 12
        height: 12

        Node {
            anchors.centerIn: parent
            rotation: (finger.roomRight < finger.reach ? 1 : -1) * (finger.roomBelow < finger.reach ? 100 : 27)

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
