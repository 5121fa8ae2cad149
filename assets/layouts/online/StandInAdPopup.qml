import kit

Popup {
    component: "StandInAdPopup"
    key: "ui.standInAd.title"
    tone: Theme.ad

    Box {
        height: 480
        radius: 48
        color: "#CDEBFA"

        Sunburst { anchors.centerIn: parent; size: 450 }
        Icon { name: "sleeper"; anchors.centerIn: parent; icon: "Ui.sleep"; size: 330 }
    }
    Label { key: "ui.standInAd.msg"; size: 40 }
    Gauge { bar.name: "timerBar"; label.name: "timerText"; tone: Theme.ad; height: 66 }
    Caption { key: "ui.standInAd.hint" }
}
