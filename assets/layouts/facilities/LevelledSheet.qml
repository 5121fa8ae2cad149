// A facility's panel with the bar towards its next level bonus, and a picture of that bonus.
import kit

FacilitySheet {
    // Whether the bonus is worth a number.
    property bool showsGain: false

    besideLevel: Gauge { name: "levelGauge"; grow: 1; tone: Theme.gold; bar.name: "levelBar"; label.name: "levelBarText" }
    besideHeader: Box {
        name: "levelBonusObject"
        width: 168
        height: 168
        radius: 42
        color: "#FFF0C2"
        edge: Theme.butter
        edgeWidth: 5

        Sunburst { size: 156 }
        Icon { name: "bonusThumbnail"; size: 132; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: showsGain ? 6 : 18 } }
        Tag {
            visible: showsGain
            color: Theme.gold
            paddingX: 14
            label.name: "majorLevelupDescText"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -12 }
        }
    }
}
