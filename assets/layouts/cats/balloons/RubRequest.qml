// The cat asks to be rubbed.
import kit

Bobbing { transformOrigin: Item.Bottom; PictureBalloon { icon: "Ui.rub" } }
