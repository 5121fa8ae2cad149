// What each costume part a cat owns adds to the gold that it brings in.
import kit

Popup {
    component: "CostumeBonusInfoPopup"
    key: "ui.costumeBonusInfo.title"

    component Row: ListRow {
        property alias icon: picture.icon
        property alias key: caption.key
        property alias value: value

        across: true
        spacing: 18
        Icon { id: picture; size: 84 }
        Label { id: caption; size: 38; lines: 1; align: "start"; grow: 1 }
        Label { id: value; size: 44; lines: 1; color: "#D98A00" }
    }

    Label { key: "ui.costumeBonusInfo.desc"; size: 38 }
    VStack {
        spacing: 12
        Row { icon: "Grade.Normal"; key: "ui.grade.Normal"; value.name: "normalBonusText" }
        Row { icon: "Grade.Rare"; key: "ui.grade.Rare"; value.name: "rareBonusText" }
        Row { icon: "Grade.Special"; key: "ui.grade.Special"; value.name: "specialBonusText" }
        Row { icon: "Grade.SuperSpecial"; key: "ui.grade.SuperSpecial"; value.name: "superSpecialBonusText" }
    }
    Label { name: "costumeBonusLimitText"; size: 34; color: Theme.softInk }
}
