import kit

// The handles hang in an arc under the decoration, so that the finger never hides it.
Node {
    component: "FloatingEditPopup"
    fields: ({ closeImmediately: true, enlargeScale: 1 })
    anchors.fill: parent

    Node {
        name: "baseObjTrans"
        anchors.centerIn: parent
        width: 600
        height: 600

        Box {
            name: "centerObj"
            anchors.centerIn: parent
            width: 30
            height: 30
            radius: Theme.round
            color: Theme.white
            edge: Theme.sea
            edgeWidth: 6
        }
        RoundButton { name: "moveYButton"; icon: "Ui.height"; size: 126; x: 42; y: 414 }
        RoundButton { name: "moveXZButton"; icon: "Ui.move"; size: 162; x: 219; y: 450 }
        RoundButton { name: "rotateButton"; icon: "Ui.rotate"; size: 126; x: 432; y: 414 }
    }

    VStack {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 96 }
        spacing: 18
        Ribbon { tone: Theme.mint; label.name: "nameText"; maxWidth: 780 }
        Tag { name: "noRoomHint"; active: false; key: "ui.decoEdit.noRoom"; color: Theme.danger; padding: 12; paddingX: 30 }
    }

    HStack {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 72 }
        spacing: 48
        CloseButton { size: 144 }
        PillButton { name: "uninstallButton"; key: "ui.decoEdit.takeDown"; icon: "Hud.inventory"; tone: Theme.quiet }
        RoundButton { name: "okButton"; mark: "check"; tone: Theme.go; size: 144 }
    }
}
