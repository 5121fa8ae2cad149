// A save in the cloud above the one on the device, and the two answers.
import kit

Popup {
    tone: Theme.sea
    windowWidth: 1008
    closable: false
    closeButton.name: ""
    card.spacing: 24

    Label { name: "messageText"; size: 40 }
    SaveSummary { name: "cloudSaveInfoUI"; icon: "Ui.cloud" }
    Icon { name: "arrowUp"; icon: "Ui.arrowUp"; size: 72; active: false }
    Icon { name: "arrowDown"; icon: "Ui.arrowDown"; size: 72 }
    SaveSummary { name: "localSaveInfoUI"; icon: "Ui.island" }
    Answers { cancel.name: "CloseButton"; cancel.key: "ui.btn.cancel"; confirm.key: "ui.btn.ok" }
}
