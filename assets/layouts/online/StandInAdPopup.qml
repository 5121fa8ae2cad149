import kit

Popup {
    component: "StandInAdPopup"
    key: "ui.standInAd.title"
    tone: Theme.ad

    Box {
        height: 480
        radius: 48
        color: "#CDEBFA"

        Sunburst { size: 450; color: Theme.white }
        Icon { name: "sleeper"; anchors.centerIn: parent; icon: "Pose.sit_pose_zoneOut_loop"; size: 396 }
        Icon { floating: true; x: parent.width / 2 + 132; y: 36; icon: "Ui.sleep"; size: 144 }
    }
    Label { key: "ui.standInAd.msg"; size: 40 }
    Gauge { bar.name: "timerBar"; label.name: "timerText"; tone: Theme.ad; height: 66 }
    Caption { key: "ui.standInAd.hint" }
}
