// Over the meal bowl: the call to feed the cats, or how long it is until they are hungry again.
import kit
import "balloons"

WorldLabel {
    nearDistance: 60

    Tappable {
        name: "giveMealUI"
        active: false
        paddingBottom: 24

        Bobbing { PictureBalloon { icon: "Ui.meal"; width: 144; height: 144; picture.size: 108 } }
    }
    Gauge {
        name: "remainTimeBar"
        active: false
        opacity: 0
        width: 264
        tone: Theme.butter
        bar.name: "remainTimeProgress"
        label.name: "remainTimeText"
    }
}
