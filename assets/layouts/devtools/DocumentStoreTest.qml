// The document-store scene: the shared test document read and written as it opens, and the stub store's
// save check.
import kit

Backdrop {
    component: "DocumentStoreTest"
    blurs: false

    Card {
        anchors { fill: parent; margins: 24 }
        padding: 24
        spacing: 18
        Heading { text: "Document store" }
        PillButton { name: "saveExistsButton"; small: true; text: "Is there a save?" }
        Label { name: "outputString"; size: 30; align: "start"; text: "" }
    }
}
