// The cancel and confirm buttons of a question, under the names that the popups bind.
import kit

HStack {
    property alias cancel: cancel
    property alias confirm: confirm

    PillButton { id: cancel; name: "cancelButton"; label.name: "closeButtonText"; tone: Theme.quiet; grow: 1; maxWidth: 480 }
    PillButton { id: confirm; name: "confirmButton"; label.name: "confirmButtonText"; grow: 1; maxWidth: 480 }
}
