// The three tables of a drop-rate screen, one row a thing: its picture, name, grade and chance.
import kit

ScrollList {
    id: tables

    property string mileageKey: "ui.rateinfo.mileage"

    grow: 1
    spacing: 24

    component Header: HStack {
        property alias key: title.key

        Divider { grow: 1 }
        Label { id: title; size: 40; lines: 1 }
        Divider { grow: 1 }
    }
    component Rows: VStack {
        component: "ItemRateInfoList"
        spacing: 12

        Prototype {
            ListRow {
                name: "rate"
                component: "ItemRateInfoItem"
                active: false
                minHeight: 132
                padding: 12
                spacing: 18

                Node {
                    width: 120
                    height: 120
                    Box { name: "highlightBg"; active: false; anchors.fill: parent; radius: 30; color: Theme.butter }
                    Icon { name: "thumbnail"; size: 108; anchors.centerIn: parent }
                    Icon { name: "grade"; size: 42; anchors { left: parent.left; top: parent.top; margins: -6 } }
                    HudLabel { name: "count"; size: 32; anchors { right: parent.right; bottom: parent.bottom; margins: -4 } }
                }
                VStack {
                    grow: 1
                    spacing: 4
                    align: "start"
                    Label { name: "nameText"; size: 36; lines: 2; align: "start" }
                    Tag { name: "rateUp"; active: false; color: Theme.coral; key: "ui.rateinfo.rateUp"; label.size: 28 }
                }
                Label { name: "probabilityText"; size: 40; lines: 1; color: Theme.ink }
                Label { name: "rateUpModText"; active: false; size: 30 }
            }
        }
    }

    Caption { key: "ui.rateinfo.desc" }
    Header { key: "ui.rateinfo.byType" }
    Rows { name: "infoListByType" }
    Header { key: "ui.rateinfo.byEachItem" }
    Rows { name: "infoListByEachItem" }
    Header { key: tables.mileageKey }
    Rows { name: "infoListByMileage" }
}
