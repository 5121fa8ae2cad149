// A box that floats gently up and down, to catch the eye.
import kit

Box {
    id: box

    property real rise: 12

    stretch: false
    transform: Translate {
        SequentialAnimation on y {
            running: box.visible
            loops: Animation.Infinite
            NumberAnimation { to: -box.rise; duration: 700; easing.type: Easing.InOutSine }
            NumberAnimation { to: 0; duration: 700; easing.type: Easing.InOutSine }
        }
    }
}
