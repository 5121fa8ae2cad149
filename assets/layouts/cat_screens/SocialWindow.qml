// The inside of the cat panel where friends come in: whose travelling cat this is and what its owner wrote,
// a friend's cat's request, the lines that others left on the cat, and the way to add one.
import kit

VStack {
    spacing: 18

    component Picture: Box {
        property alias picture: picture
        property real size: 120

        width: size
        height: size
        radius: Theme.round
        color: Theme.inset
        edge: Theme.edge
        edgeWidth: 5
        Icon { icon: "Ui.portrait"; size: parent.size * 0.7; anchors.centerIn: parent; color: Theme.edge }
        Icon { id: picture; active: false; anchors { fill: parent; margins: 5 } fit: "cover"; radius: parent.size / 2 - 5 }
    }

    // The owner of a visiting travelling cat: a tap asks to visit that island.
    ListRow {
        name: "userInfoBase"
        widgets: "Button Image"
        active: false
        spacing: 24
        minHeight: 150

        Picture { picture.name: "userThumbnail" }
        VStack {
            grow: 1
            spacing: 6
            align: "start"
            Label { name: "nickNameText"; size: 40; lines: 1; align: "start" }
            Caption { name: "catMessageText"; lines: 3; align: "start" }
        }
        Icon { icon: "Ui.home"; size: 72 }
    }

    // A friend's cat's wish; the row that says what it asks for is filled in by the request's own code.
    HStack {
        name: "sngQuestUI"
        active: false
        spacing: 18
        SNGQuestItem { name: "sngQuestItem"; grow: 1 }
        PillButton { name: "QuestGiveBtn"; active: false; tone: Theme.gold; small: true; label.name: "QuestGiveBtnText" }
    }

    Inset {
        name: "sngReplyUI"
        padding: 12

        ScrollList {
            name: "sngReplyScrollRect"
            height: 420
            spacing: 12
            list.padding: 6

            Prototype {
                // One line left on the cat: who wrote it, the line, and the ways to remove it or visit its author.
                ListRow {
                    name: "messengerChatObj"
                    active: false
                    spacing: 18
                    minHeight: 132
                    padding: 12
                    paddingX: 18

                    Node {
                        name: "profileImagebox"
                        width: 96
                        height: 96
                        Box {
                            anchors.fill: parent
                            radius: Theme.round
                            color: Theme.inset
                            Icon { icon: "Ui.portrait"; size: 66; anchors.centerIn: parent; color: Theme.edge }
                        }
                        Icon { name: "userThumnail"; active: false; anchors { fill: parent; margins: 3 } fit: "cover"; radius: 45 }
                    }
                    VStack {
                        name: "textBG"
                        grow: 1
                        spacing: 3
                        align: "start"
                        Label { name: "nameText"; size: 34; lines: 1; align: "start"; color: Theme.softInk }
                        Label { name: "commentText"; size: 38; lines: 3; align: "start"; balanced: true }
                    }
                    RoundButton { name: "RemoveButton"; icon: "Ui.trash"; size: 84 }
                    RoundButton { name: "AskVisitButton"; icon: "Ui.home"; size: 84 }
                }
            }
        }
    }

    HStack {
        name: "addReplyBox"
        spacing: 18
        PillButton { name: "addChatButton"; grow: 1; key: "ui.catinfopopup.addChat"; icon: "Ui.edit"; tone: Theme.sea }
    }
}
