// A HUD button with a red dot for when something waits behind it. The HUD shows it once it has somewhere to lead.
import kit

HudButton {
    active: false
    components: ["NotificationIcon"]

    Badge { name: "notiObject" }
}
