// A friend's cat has a wish.
import kit

Bobbing { transformOrigin: Item.Bottom; PictureBalloon { icon: "Ui.gift" } }
