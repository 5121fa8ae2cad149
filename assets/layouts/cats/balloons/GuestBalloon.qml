// A visitor, staying or on its way home.
import kit

Tappable { PictureBalloon { icon: "Guest.guest"; picture.name: "guestImage" } }
