// The tutorial's pointer, over every screen.
import kit

Layer {
    component: "Highlighter"
    order: 50

    // Swallows a touch that is not to reach the game.
    Node { name: "tapShield"; active: false; solid: true; anchors.fill: parent }

    // The game draws it at two to four times this size.
    Icon { name: "circle"; active: false; floating: true; icon: "Ui.circle"; size: 78 }

    // Its middle is the fingertip.
    Node {
        id: finger

        // From the target's middle to the screen's edges. The hand turns about its tip to stay in view.
        property real roomRight: 1000
        property real roomBelow: 1000
        readonly property real reach: 216
        // Of the target. The tip touches its lower corner, or its side near the bottom of the screen, so that the
        // hand leaves the target's own writing, such as a price, in view.
        property real halfWidth: 0
        property real halfHeight: 0

        name: "finger"
        active: false
        floating: true
        width: 12
        height: 12

        Node {
            readonly property real corner: 0.7
            readonly property real roomUnder: finger.roomBelow - finger.halfHeight * corner
            readonly property bool toLeft: finger.roomRight - finger.halfWidth * corner < finger.reach
            // Low on the screen the hand leans over, and at the very bottom it comes in from the side.
            readonly property bool aside: roomUnder < finger.reach * 0.6

            anchors {
                centerIn: parent
                horizontalCenterOffset: (toLeft ? -1 : 1) * finger.halfWidth * (aside ? 0.9 : corner)
                verticalCenterOffset: aside ? 0 : finger.halfHeight * corner
            }
            rotation: (toLeft ? 1 : -1) * (aside ? 100 : roomUnder < finger.reach ? 62 : 27)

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
