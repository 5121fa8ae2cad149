// One level of the season track, standing in a row of its neighbours: its number, its two rewards, and a
// stretch of the points bar with the marker of the player's points on the level where they stand.
import kit

VStack {
    component: "EventLevelItem"
    width: 170
    spacing: 12
    padding: 0

    Box {
        width: 96
        height: 60
        radius: Theme.round
        color: Theme.paper
        edge: Theme.edge
        edgeWidth: 4
        justify: "center"

        Box { name: "levelOpened"; active: false; anchors.fill: parent; radius: Theme.round; color: Theme.butter; edge: Theme.gold; edgeWidth: 4 }
        HudLabel { name: "rewardLevelText"; size: 38; lines: 1 }
    }
    SeasonRewardCell { name: "freeRewardPhaseViewer"; size: 152 }
    SeasonRewardCell { name: "passRewardPhaseViewer"; size: 152 }
    Node {
        width: 170
        height: 96

        Box {
            id: rail
            height: 30
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            color: Theme.edge

            Box {
                name: "prgoressBar"
                widgets: "Image"
                anchors.fill: parent
                anchors.margins: 5
                color: Theme.lilac
                gloss: true
            }
        }
        Node {
            name: "pointer"
            active: false
            z: 2
            width: 124
            height: 66
            anchors { horizontalCenter: parent.horizontalCenter; bottom: rail.top; bottomMargin: 6 }

            Tappable {
                name: "addEventPointBtn"
                anchors.fill: parent
                across: true
                justify: "center"
                spacing: 4
                radius: Theme.round
                lip: 5
                color: Theme.coral

                Icon { name: "eventPointProgressIcon"; icon: "Resource.seasonEventPoint"; size: 44 }
                HudLabel { name: "pointAmountText"; size: 34; lines: 1 }
            }
        }
    }
    HStack {
        spacing: 6
        justify: "center"
        Icon { name: "eventPointIcon"; icon: "Resource.seasonEventPoint"; size: 44 }
        Label { name: "rewardPointAmountText"; size: 34; lines: 1; color: Theme.softInk }
    }
}
