// Over a facility that a friend has helped: who it was. On the own island a tap takes the help.
import kit

WorldLabel {
    Tappable {
        name: "helperButton"
        across: true
        align: "center"
        paddingX: 12
        paddingTop: 9
        paddingBottom: 9
        spacing: 12
        radius: Theme.round
        color: Theme.paper
        edge: Theme.butter
        edgeWidth: 6
        lip: 6
        shadow: 6

        Portrait {
            size: 96
            icon: "Ui.portrait"
            Icon { name: "userThumbnail"; anchors { fill: parent; margins: 6 } fit: "cover"; radius: 42 }
        }
        Label { name: "nicknameText"; size: 36; bold: true; lines: 1; maxWidth: 270; color: Theme.ink }
    }
}
