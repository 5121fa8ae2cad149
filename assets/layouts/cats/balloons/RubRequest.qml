// The cat asks to be rubbed. A tap on the balloon is a tap on the cat.
import kit

Tappable { Bobbing { transformOrigin: Item.Bottom; PictureBalloon { icon: "Ui.rub" } } }
