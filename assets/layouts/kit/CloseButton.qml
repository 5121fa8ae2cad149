// The round button on the corner of a window.
import kit

RoundButton { name: "CloseButton"; mark: "close"; tone: Theme.danger; size: 108 }
