// A number that hops whenever it changes.
import kit

Label {
    id: label

    lines: 1
    transform: Scale { id: hop; origin { x: Math.min(label.width / 2, 90); y: label.height / 2 } yScale: xScale }
    onTextChanged: hopping.restart()

    NumberAnimation { id: hopping; target: hop; property: "xScale"; from: 1.2; to: 1; duration: 220; easing.type: Easing.OutCubic }
}
