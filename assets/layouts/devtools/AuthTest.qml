// The backend test scene: sign-in, also with a typed custom token, sign-out, deletion, the current user, its
// providers and a document.
import kit

Backdrop {
    component: "AuthTest"
    blurs: false

    Card {
        anchors { fill: parent; margins: 24 }
        padding: 24
        spacing: 18
        Heading { text: "Backend tests" }
        TextField { name: "annoyTokenField"; hint.text: "custom token"; limit: 200 }
        Tiles {
            columns: 2
            spacing: 12
            PillButton { name: "anonymousButton"; small: true; text: "익명 로그인" }
            PillButton { name: "tokenButton"; small: true; text: "토큰-익명 로그인" }
            PillButton { name: "googleButton"; small: true; text: "구글 로그인" }
            PillButton { name: "signOutButton"; small: true; text: "로그아웃" }
            PillButton { name: "deleteButton"; small: true; tone: Theme.danger; text: "유저삭제" }
            PillButton { name: "documentButton"; small: true; text: "Document test" }
            PillButton { name: "currentUserButton"; small: true; text: "Current user" }
            PillButton { name: "providersButton"; small: true; text: "Providers" }
            PillButton { name: "anonymousToGoogleButton"; small: true; text: "익명->구글 연동" }
            PillButton { name: "anonymousToEmailButton"; small: true; text: "익명->이메일연동" }
        }
        Label { name: "outputString"; size: 30; align: "start"; text: "" }
    }
}
