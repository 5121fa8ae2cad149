// Over a friend's facility: a hand to lend, as long as the visit's help is not used up.
import kit

WorldLabel {
    Bobbing {
        rise: 9
        VStack {
            spacing: 0
            RoundButton { name: "helpButton"; size: 120; tone: Theme.butter; icon: "Hud.facilitySupport"; Sparkles {} }
            Icon { icon: "Ui.arrowDown"; size: 48; color: Theme.butter }
        }
    }
}
