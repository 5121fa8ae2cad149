import kit

Popup {
    component: "BanUserPopup"
    key: "ui.banuser.title"

    Label { name: "banText"; size: 40; minHeight: 120; balanced: true }
    Tappable {
        name: "checkButton"
        stretch: false
        HStack {
            spacing: 18
            Box {
                width: 72
                height: 72
                justify: "center"
                radius: 24
                color: Theme.white
                edge: Theme.edge
                edgeWidth: 5
                Box { name: "checkOnObj"; width: 72; height: 72; justify: "center"; radius: 24; color: Theme.go; Glyph { mark: "check"; size: 44 } }
                Node { name: "checkOffObj" }
            }
            Label { name: "checkText"; size: 36; align: "start"; grow: 1 }
        }
    }
    PillButton { name: "okButton"; label.name: "okButtonText"; tone: Theme.danger; minWidth: 420 }
}
