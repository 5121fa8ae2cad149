// The inside of the cat panel for a cat that has yet to move in: its wishes, and the button that invites it.
import kit

VStack {
    spacing: 12

    VStack {
        name: "inviteConditionList"
        component: "InviteConditionListUI"
        spacing: 9

        Prototype {
            ListRow {
                name: "condition"
                component: "InviteConditionListItem"
                height: 102
                minHeight: 102
                padding: 6
                paddingX: 18
                spacing: 18
                radius: 36
                lip: 0

                Icon { name: "conditionIcon"; size: 84 }
                Label { name: "descriptionText"; grow: 1; height: 84; size: 36; align: "start" }
                Gauge { width: 252; bar.name: "progressImage"; label.name: "progressText" }
                Box {
                    width: 72
                    height: 72
                    radius: Theme.round
                    color: Theme.inset
                    Icon { name: "checkImage"; icon: "Ui.check"; size: 72; anchors.centerIn: parent }
                    RoundButton { name: "linkToCatHouseButton"; mark: "plus"; tone: Theme.go; size: 84; anchors.centerIn: parent }
                }
            }
        }
    }
    HStack {
        spacing: 18
        Icon { icon: "Ui.gift"; size: 72 }
        Caption { name: "catItemGetInfo"; key: "ui.catinfopopup.catItemGetInfo"; grow: 1; height: 126; align: "start" }
        PillButton { name: "inviteButton"; component: "ExButton"; key: "ui.catinfopopup.invite"; icon: "Ui.home"; width: 372 }
    }
}
