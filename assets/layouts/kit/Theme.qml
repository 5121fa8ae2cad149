// The colours and measures that every screen shares.
pragma Singleton
import QtQuick

QtObject {
    readonly property color paper: "#FFF8EC"
    readonly property color inset: "#F6E9D2"
    readonly property color edge: "#E7CFA8"
    readonly property color ink: "#5B4636"
    readonly property color softInk: "#8A735C"
    readonly property color white: "#FFFFFF"
    readonly property color dim: "#663A3466"
    readonly property color glass: "#A04A4270"

    readonly property color coral: "#FF8B7B"
    readonly property color butter: "#FFD66B"
    readonly property color mint: "#7FD8B5"
    readonly property color lilac: "#B9A4EE"
    readonly property color rose: "#FFB3C7"
    readonly property color sea: "#3FB4D0"

    readonly property color go: "#5FBF68"
    readonly property color gold: "#FFB938"
    readonly property color gems: "#B07CF0"
    readonly property color ad: "#4FB0F0"
    readonly property color danger: "#F2705F"
    readonly property color off: "#CFC6B8"
    readonly property color quiet: "#D9B98A"

    readonly property color normal: "#A9C4A0"
    readonly property color rare: "#63B3F2"
    readonly property color special: "#C084F5"
    readonly property color superSpecial: "#FFB938"

    // A radius that makes any box a pill.
    readonly property real round: 999
}
