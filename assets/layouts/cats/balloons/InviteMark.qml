// The visitor is ready to move in.
import kit

Tappable { Bobbing { transformOrigin: Item.Bottom; PictureBalloon { icon: "Ui.home" } } }
