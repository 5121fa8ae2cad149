// The visitor is ready to move in.
import kit

Bobbing { transformOrigin: Item.Bottom; PictureBalloon { icon: "Ui.home" } }
