// A super-special cat's own line.
import kit

Balloon { maxWidth: 540; label { name: "ssTalkBalloonText"; size: 34 } }
