import kit

Popup {
    component: "AttendancePopup"
    key: "ui.AttendancePopup.title"
    card.spacing: 30

    // One day's box. The tile is the cell's own button; the card's claim button below takes the claims.
    component Day: Box {
        id: day

        property bool big: false

        component: "RewardPhaseViewer"
        // Three to a row, so that a reward's name has the width of two lines and needs no shrinking.
        width: big ? 584 : 280
        height: 280

        Tappable {
            name: "getRewardButton"
            anchors.fill: parent
            radius: 42
            lip: 8
            edgeWidth: 5
            color: ready.visible ? Theme.butter : taken.visible ? Theme.inset : day.big ? "#FFF1D6" : Theme.white
            edge: ready.visible ? Theme.gold : day.big ? Theme.gold : Theme.edge
        }
        Node {
            id: ready
            name: "canGetReward"
            active: false
            anchors.fill: parent

            Sunburst { anchors.centerIn: parent; size: 250 }
        }
        RewardViewer {
            name: "rewardViewer"
            size: day.big ? 150 : 128
            // Wider than its picture, so that the grade and the cat who loves it sit beside it rather than on
            // it; and taller, so that a name of two lines stays under the picture.
            width: day.big ? 250 : 200
            height: size + (day.big ? 30 : 54)
            amountWidth: 256
            amountLines: 2
            opacity: taken.visible ? 0.4 : 1
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }

            Label {
                name: "titleText"
                size: 34
                lines: 1
                width: 256
                color: ready.visible ? Theme.ink : Theme.softInk
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 4 }
            }
        }
        Icon {
            id: taken
            name: "completed"
            active: false
            icon: "Ui.check"
            size: 120
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: 12 }
        }
    }

    Caption { key: "ui.AttendancePopup.desc" }
    VStack {
        name: "rewardViewerIcons"
        spacing: 24

        HStack {
            spacing: 24
            justify: "center"

            Day { name: "day1" }
            Day { name: "day2" }
            Day { name: "day3" }
        }
        HStack {
            spacing: 24
            justify: "center"

            Day { name: "day4" }
            Day { name: "day5" }
            Day { name: "day6" }
        }
        HStack {
            justify: "center"

            Day { name: "day7"; big: true }
        }
    }
    PillButton { name: "getButton"; key: "ui.btn.get"; tone: Theme.go; minWidth: 480 }
}
