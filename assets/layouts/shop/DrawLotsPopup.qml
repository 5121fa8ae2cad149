// The daily draw board: the day's prizes above, and under them a case of folded papers. Each paper hides
// one prize, and no prize comes twice in a day.
import kit

Popup {
    component: "DrawLotsPopup"
    key: "ui.drawlots.title"
    tone: Theme.butter
    ribbon.label.name: "titleText"
    card.spacing: 24

    HStack {
        spacing: 18
        Tag { color: Theme.coral; label.name: "periodText"; label.lines: 2; label.size: 30 }
        Chip { grow: 1; stretch: true; icon: "Ui.clock"; label.name: "textLeftTime"; label.lines: 2; label.size: 34; minHeight: 72; picture.size: 54 }
    }

    Inset {
        padding: 18
        Tiles {
            name: "rewardViewerIcons"
            columns: 5
            spacing: 12
            justify: "center"

            Prototype { Box {
                name: "prize"
                active: false
                width: 150
                height: 150
                radius: 36
                color: Theme.white
                edge: Theme.edge
                edgeWidth: 4

                RewardViewer { size: 120; anchors.centerIn: parent }
                Box {
                    name: "completed"
                    active: false
                    anchors.fill: parent
                    radius: 36
                    color: "#B3FFF8EC"
                    Icon { icon: "Ui.stamp"; size: 108; rotation: -14; anchors.centerIn: parent }
                }
            } }
        }
    }

    Caption { key: "ui.drawlots.desc" }

    Box {
        Tiles {
            name: "papers"
            columns: 3
            spacing: 24
            justify: "center"

            Prototype { Tappable {
                name: "paper"
                active: false
                width: 220
                height: 220

                Node {
                    name: "art"
                    anchors.fill: parent
                    Icon { name: "ready"; icon: "DrawLots.paper"; size: 210; anchors.centerIn: parent }
                    Icon { name: "finished"; active: false; icon: "DrawLots.paperOpen"; size: 190; anchors.centerIn: parent }
                }
            } }
        }

        Box {
            name: "lockCase"
            floating: true
            anchors.fill: parent
            solid: true
            radius: 48
            color: "#E0D9B98A"
            edge: "#C9A574"
            edgeWidth: 6
            justify: "center"
            spacing: 24

            Icon { icon: "DrawLots.case"; size: 300 }
            PillButton {
                name: "buttonUnlockCase"
                tone: Theme.go
                minWidth: 480

                HStack {
                    name: "freeDrawBase"
                    spacing: 12
                    HudLabel { key: "ui.drawlots.openFree"; size: 46 }
                }
                HStack {
                    name: "adDrawBase"
                    active: false
                    spacing: 12
                    Icon { icon: "Ui.ad"; size: 66 }
                    HudLabel { key: "ui.drawlots.openAgain"; size: 46 }
                }
            }
        }
    }
}
