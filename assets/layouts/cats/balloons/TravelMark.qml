// A friend's travelling cat, with its owner.
import kit

Tappable {
    VStack {
        stretch: false
        spacing: 0
        transformOrigin: Item.Bottom

        HudLabel { name: "nickNameText"; width: 360; size: 34 }
        PictureBalloon { icon: "Guest.travel"; picture { name: "ThumbnailImage"; radius: 42 } }
    }
}
