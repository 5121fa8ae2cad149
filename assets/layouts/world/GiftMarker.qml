// Makes a visitor's gift easy to spot from far away.
import kit

WorldLabel {
    Bobbing { Icon { icon: "Ui.arrowDown"; size: 84 } }
}
