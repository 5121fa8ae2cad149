// A plain white mark that takes any `color`: close, check, plus, minus, left, right, up, down or paw.
import kit

Icon {
    property string mark

    size: 54
    source: mark ? "layouts/kit/art/" + mark + ".svg" : ""
}
