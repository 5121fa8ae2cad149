// Stars that twinkle around its parent. They are made only while it shows, since many a list cell carries
// them hidden.
import kit

Node {
    id: field

    readonly property var spots: [[0.08, 0.22], [0.86, 0.12], [0.95, 0.66], [0.2, 0.86], [0.62, 0.0], [0.0, 0.58]]

    anchors.fill: parent

    Repeater {
        model: field.visible ? field.spots : []

        Icon {
            icon: "Ui.sparkle"
            size: 48 + index % 3 * 18
            x: modelData[0] * field.width - size / 2
            y: modelData[1] * field.height - size / 2
            scale: 0

            SequentialAnimation on scale {
                running: field.visible
                loops: Animation.Infinite
                PauseAnimation { duration: 100 + index * 170 }
                NumberAnimation { to: 1; duration: 350; easing.type: Easing.OutBack }
                NumberAnimation { to: 0; duration: 550; easing.type: Easing.InQuad }
            }
        }
    }
}
