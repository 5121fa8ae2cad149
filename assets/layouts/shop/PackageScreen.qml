// What both bundle screens share: the cat that shows the bundle off, what it holds, and the button to take it.
import kit

Popup {
    id: screen

    property color tone: Theme.rose

    windowWidth: 1008
    card.spacing: 18

    Inset {
        name: "stage"
        height: 600
        padding: 0
        color: "#FFF1D6"

        Tappable {
            name: "skipAnimationButton"
            anchors.fill: parent
            color: "#00FFFFFF"
            lip: 0
        }
        ModelView {
            name: "catView"
            anchors.fill: parent
            span: 3.4
            lookHeight: 1.1
            pitch: 8
            Spot { name: "catParent"; at: "0,0,0"; turn: -16 }
        }
        Icon { name: "mainGradeIcon"; size: 96; floating: true; anchors { left: parent.left; top: parent.top; margins: 18 } }
    }
    Heading { name: "productTitleText"; size: 54 }
    Label { name: "productDescText"; size: 34; color: Theme.softInk }
    Chip { icon: "Ui.upgrade"; color: "#FFF4D9"; label.name: "goldBonusDescText"; label.lines: 2 }
    VStack {
        name: "productDetailInfoTemplateParent"
        spacing: 9
        Prototype {
            ListRow {
                name: "productDetailInfoTemplate"
                component: "ShopPackageDetailInfo"
                active: false
                padding: 9
                paddingX: 18
                spacing: 18
                color: Theme.white
                edge: screen.tone
                edgeWidth: 4

                Box {
                    width: 96
                    height: 96
                    justify: "center"
                    Icon { name: "thumbnail"; size: 90 }
                    Icon { name: "grade"; size: 40; floating: true; anchors { right: parent.right; bottom: parent.bottom } }
                }
                Label { name: "descText"; size: 36; grow: 1; align: "start"; lines: 2 }
                Label { name: "amountText"; size: 40; lines: 1; bold: true }
            }
        }
    }
    CostButton { name: "buyButton"; tone: Theme.go; minWidth: 480; minHeight: 150; picture.active: false; cost.name: "buyButtonText" }
}
