import kit

WorldLabel {
    component: "WorldFacilityUI"

    HStack {
        spacing: -24
        Icon { icon: "Price.Gold"; size: 72; z: 1 }
        Gauge { width: 222; height: 54; color: Theme.paper; tone: Theme.gold; bar.name: "progressBar"; label.name: "timeText" }
    }
}
