// The visitor has something for sale.
import kit

Tappable { Bobbing { transformOrigin: Item.Bottom; PictureBalloon { icon: "Ui.tag" } } }
