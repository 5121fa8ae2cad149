// A friend's cat has a wish.
import kit

Tappable { Bobbing { transformOrigin: Item.Bottom; PictureBalloon { icon: "Ui.gift" } } }
