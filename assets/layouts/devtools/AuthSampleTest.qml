// The second sign-in scene: anonymous, and through the phone's game service as Play Games and Game Center.
import kit

Backdrop {
    component: "AuthSampleTest"
    blurs: false

    Card {
        anchors { fill: parent; margins: 24 }
        padding: 24
        spacing: 18
        Heading { text: "Sign-in tests" }
        Tiles {
            columns: 2
            spacing: 12
            PillButton { name: "anonymousButton"; small: true; text: "익명 로그인" }
            PillButton { name: "googleButton"; small: true; text: "구글 로그인" }
            PillButton { name: "signOutButton"; small: true; text: "로그아웃" }
            PillButton { name: "deleteButton"; small: true; tone: Theme.danger; text: "유저삭제" }
            PillButton { name: "facebookButton"; small: true; text: "페이스북 로그인" }
            PillButton { name: "linkToFacebookButton"; small: true; text: "LinkToFacebook" }
            PillButton { name: "providersButton"; small: true; text: "Providers" }
            PillButton { name: "gameCenterButton"; small: true; text: "Game Center" }
            PillButton { name: "anonymousToGoogleButton"; small: true; text: "익명->구글 연동" }
            PillButton { name: "googlePlayButton"; small: true; text: "Google Play" }
            PillButton { name: "linkToGoogleButton"; small: true; text: "LinkToGoogle" }
            PillButton { name: "anonymousToEmailButton"; small: true; text: "익명->이메일연동" }
        }
        Label { name: "outputString"; size: 28; align: "start"; text: "" }
        Label { name: "outputString2"; size: 28; align: "start"; text: "" }
    }
}
