// How long a sale still runs; the code counts it down.
import kit

HStack {
    property alias timer: timer

    widgets: "Image"
    stretch: false
    paddingX: 18
    spacing: 9
    minHeight: 60
    radius: Theme.round
    color: Theme.inset

    Icon { icon: "Ui.clock"; size: 44 }
    Label { id: timer; name: "eventTimer"; component: "CooldownTimer"; fields: ({ timeFormat: "Days" }); size: 32; lines: 1 }
}
