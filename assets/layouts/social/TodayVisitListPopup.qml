// Who came to the island today and yesterday, with what each has done for it; a tap visits them back.
import kit

Popup {
    component: "TodayVisitListPopup"
    key: "ui.sng.todayVisit.title"
    tall: true

    Inset {
        name: "contributionPointButton"
        widgets: "Button Image"
        solid: true
        across: true
        align: "center"
        spacing: 18
        // Points wear the star, as on the profile and the friend list; a heart is one of the things friends give.
        Icon { icon: "Ui.star"; size: 72 }
        Label { key: "ui.sng.todayVisit.points"; grow: 1; align: "start"; size: 38; lines: 1 }
        Label { name: "todayContributionPointText"; size: 46; bold: true; lines: 1 }
    }
    ScrollList {
        grow: 1
        spacing: 12
        list { name: "visitorList" }
        Prototype {
            Label { name: "dateSepObject"; active: false; size: 36; bold: true; align: "start"; color: Theme.softInk }
        }
        Prototype {
            ListRow {
                name: "userInfoObject"
                active: false
                widgets: "Button Image"
                spacing: 24

                Box {
                    name: "thumbnailBox"
                    width: 120
                    height: 120
                    radius: Theme.round
                    color: Theme.inset
                    edge: Theme.edge
                    edgeWidth: 5
                    Icon { icon: "Ui.portrait"; size: 84; anchors.centerIn: parent; color: Theme.edge }
                    Icon { name: "userThumbnail"; active: false; anchors { fill: parent; margins: 5 } fit: "cover"; radius: 55 }
                }
                Label { name: "visitorName"; grow: 1; align: "start"; size: 40; lines: 1; sizeGroup: "visitorNames" }
                Chip { icon: "Ui.star"; label.name: "contributionPointText" }
            }
        }
    }
    Caption { name: "emptyText"; active: false; key: "ui.sng.todayVisit.none" }
}
