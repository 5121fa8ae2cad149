// The effects of a super-special decoration, one row each: its main bonus first, then its features.
import kit

VStack {
    name: "effectInfoListParent"
    component: "SSDecoEFfectInfoItemList"
    spacing: 12
    Prototype {
        Inset {
            name: "row"
            component: "SSDecoEffectInfoItem"
            across: true
            padding: 12
            paddingX: 24
            spacing: 18
            Icon { name: "effectIcon"; size: 72 }
            Label { name: "effectText"; grow: 1; size: 36; align: "start" }
        }
    }
}
