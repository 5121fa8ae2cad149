// A box that is a button and squashes when pressed. It has no look of its own.
import kit

Box {
    widgets: "Button Image"
    solid: true
    reach: Math.max(0, (110 - Math.min(width, height)) / 2)
    scale: pressed ? 1 - Math.min(0.08, 22 / Math.max(width, 1)) : 1

    Behavior on scale { NumberAnimation { duration: 130; easing.type: Easing.OutBack; easing.overshoot: 3 } }
}
