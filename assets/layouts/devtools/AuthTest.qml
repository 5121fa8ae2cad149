// The backend test scene: sign-in, sign-out, deletion, the current user, its providers and a document.
import kit

Backdrop {
    component: "AuthTest"
    blurs: false

    Card {
        anchors { fill: parent; margins: 24 }
        padding: 24
        spacing: 18
        Heading { text: "Backend tests" }
        Tiles {
            columns: 2
            spacing: 12
            PillButton { name: "anonymousButton"; small: true; text: "Anonymous sign-in" }
            PillButton { name: "signOutButton"; small: true; text: "Sign out" }
            PillButton { name: "deleteButton"; small: true; tone: Theme.danger; text: "Delete user" }
            PillButton { name: "currentUserButton"; small: true; text: "Current user" }
            PillButton { name: "providersButton"; small: true; text: "Providers" }
            PillButton { name: "documentButton"; small: true; text: "Document test" }
        }
        Label { name: "outputString"; size: 30; align: "start"; text: "" }
    }
}
