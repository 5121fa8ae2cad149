// Slowly turning rays, to put behind a reward.
import kit

Icon {
    id: rays

    icon: "Ui.rays"
    color: Theme.butter
    size: 720
    anchors.centerIn: parent

    NumberAnimation on rotation { from: 0; to: 360; duration: 24000; loops: Animation.Infinite; running: rays.visible }
}
