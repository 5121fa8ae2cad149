// What every facility's panel has: its name, the arrows to its neighbours, and its picture, story and level.
import kit

Sheet {
    id: sheet

    // Follow the level on its line, and the whole header on its right.
    property alias besideLevel: levelLine.data
    property alias besideHeader: header.data

    fields: ({ enlargeScale: 1.03, duration: 0.1 })
    tone: Theme.sea
    card.spacing: 18
    card.paddingX: 30

    RoundButton { name: "moveLeftBtn"; floating: true; x: 0; y: -174; mark: "left" }
    RoundButton { name: "moveRightBtn"; floating: true; x: parent.width - width; y: -174; mark: "right" }
    HStack {
        id: header

        Inset { padding: 6; Icon { name: "facilityThumbnail"; size: 156 } }
        VStack {
            grow: 1
            spacing: 6
            Caption { name: "facilityDescription"; align: "start"; height: 90 }
            HStack {
                id: levelLine
                justify: "start"
                spacing: 18
                LiveLabel { name: "levelText"; size: 54; minWidth: 150; align: "start" }
            }
        }
    }
}
