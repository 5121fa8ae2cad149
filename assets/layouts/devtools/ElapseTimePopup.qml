import kit

Popup {
    component: "ElapseTimePopup"
    title: "Elapse time"

    Label { name: "messageText"; size: 42; minHeight: 120 }
    Label { name: "currentText"; size: 46 }
    SliderBar { name: "timeSlider"; implicitWidth: 780 }
    HStack {
        Label { name: "minText"; size: 34; color: Theme.softInk }
        Spacer {}
        Label { name: "maxText"; size: 34; color: Theme.softInk }
    }
    Label { name: "descText"; size: 34; text: "" }
    Answers { cancel.text: "Reset"; confirm.text: "Close" }
}
