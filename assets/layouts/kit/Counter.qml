// A balance: a currency icon that overhangs a pill. Items put inside it follow the amount.
import kit

HStack {
    property alias icon: picture.icon
    property alias text: label.text
    property alias picture: picture
    property alias label: label

    width: 330
    height: 84
    paddingX: 6
    spacing: 6
    radius: Theme.round
    color: Theme.paper
    edge: Theme.edge
    edgeWidth: 5
    lip: 4
    shadow: 6

    Node {
        width: 60
        Icon { id: picture; size: 102; anchors { centerIn: parent; horizontalCenterOffset: -15 } }
    }
    Label { id: label; size: 44; lines: 1; grow: 1 }
    Node { width: 6 }
}
