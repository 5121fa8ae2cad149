// A visitor, staying or on its way home.
import kit

PictureBalloon { icon: "Guest.guest"; picture.name: "guestImage" }
