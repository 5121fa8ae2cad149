// A tinted strip that keeps small text readable over the island.
import kit

HStack {
    stretch: false
    height: 60
    paddingX: 21
    spacing: 9
    radius: Theme.round
    color: Theme.glass
}
