// The studio's other games, a page each. A game is offered while its page is active here.
import kit

Popup {
    component: "ui_plovertide_apps"
    key: "ui.otherApps.title"
    tone: Theme.lilac
    closeButton.name: "code_btn_close"

    component AppPage: VStack {
        property alias art: picture.icon
        property alias title: heading.text
        property alias key: blurb.key

        spacing: 24

        Box {
            width: 540
            height: 540
            radius: 120
            color: Theme.inset
            justify: "center"

            Sparkles { anchors.fill: parent }
            Icon { id: picture; size: 456 }
        }
        Heading { id: heading; size: 60 }
        Label { id: blurb; size: 38; height: 150; color: Theme.softInk }
    }

    VStack {
        name: "code_obj_content"

        AppPage { name: "code_obj_brambleton"; art: "Apps.Brambleton"; title: "Brambleton"; key: "ui.otherApps.brambleton" }
        AppPage { name: "code_obj_pebblemere"; art: "Apps.Pebblemere"; title: "Pebblemere"; key: "ui.otherApps.pebblemere" }
        AppPage { name: "code_obj_dapplewick"; art: "Apps.Dapplewick"; title: "Dapplewick"; key: "ui.otherApps.dapplewick" }
        AppPage { name: "code_obj_fernwick"; art: "Apps.Fernwick"; title: "Fernwick"; key: "ui.otherApps.fernwick" }
    }
    HStack {
        spacing: 36

        RoundButton { name: "code_btn_prev"; icon: "Ui.arrowLeft" }
        HStack {
            name: "pageDots"
            spacing: 18
            Prototype { Node { name: "code_obj_page_index"; width: 42; height: 42; Icon { name: "dot"; source: "layouts/online/art/pageDot.svg"; size: 42 } } }
        }
        RoundButton { name: "code_btn_next"; icon: "Ui.arrowRight" }
    }
    PillButton { name: "code_btn_download"; key: "ui.otherApps.download"; icon: "Ui.link"; stretch: true }
}
