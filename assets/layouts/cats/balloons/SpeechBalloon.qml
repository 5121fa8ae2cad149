// A super-special cat's own line.
import kit

Tappable { Balloon { maxWidth: 540; label { name: "ssTalkBalloonText"; size: 34 } } }
