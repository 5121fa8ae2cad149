// The number on the cat house's signboard. It has no height, so that its middle lies on the board's.
import kit

WorldLabel {
    standsAside: false
    width: 120
    height: 0

    Label { name: "catNumText"; anchors.centerIn: parent; width: 120; size: 50; lines: 1 }
}
