// The profile picture now, and the one just made.
import kit

Popup {
    component: "SNGChangeProfilePopup"
    key: "ui.profile.change.title"

    component Picture: Box {
        property alias picture: picture
        width: 300
        height: 300
        radius: Theme.round
        color: Theme.inset
        edge: Theme.edge
        edgeWidth: 6
        Icon { icon: "Ui.portrait"; size: 200; anchors.centerIn: parent; color: Theme.edge }
        Icon { id: picture; active: false; anchors { fill: parent; margins: 6 } fit: "cover"; radius: 144 }
    }

    HStack {
        spacing: 24
        justify: "center"
        Picture { picture.name: "beforeThumbnail" }
        Icon { icon: "Ui.arrowRight"; size: 96 }
        Picture { picture.name: "afterThumbnail"; edge: Theme.gold }
    }
    Label { key: "ui.profile.change.msg"; size: 38; lines: 3 }
    HStack {
        PillButton { name: "cancelButton"; key: "ui.btn.cancel"; tone: Theme.quiet; grow: 1 }
        PillButton { name: "okButton"; key: "ui.btn.ok"; grow: 1 }
    }
}
