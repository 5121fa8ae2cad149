// The points that friends have earned on the island, painted on the name board.
import kit

WorldLabel {
    standsAside: false
    width: 200
    height: 0

    Label { name: "pointText"; anchors.centerIn: parent; width: 200; size: 44; lines: 1; color: Theme.ink }
}
