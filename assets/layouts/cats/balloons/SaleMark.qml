// The visitor has something for sale.
import kit

Bobbing { transformOrigin: Item.Bottom; PictureBalloon { icon: "Ui.tag" } }
