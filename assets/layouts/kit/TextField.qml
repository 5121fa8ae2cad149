// A TextInput. `key` is the hint shown while it is empty, and `limit` the most characters it takes; with
// `counted`, it shows how many of them are used, in coral once the field is full, so that a player sees the
// end coming rather than finding the last keys ignored.
import kit

Box {
    property alias key: hint.key
    property alias hint: hint
    property alias limit: editor.maximumLength
    property alias editor: editor
    property bool wraps: false
    property bool counted: false

    widgets: "TextInput Image"
    solid: true
    minWidth: 300
    height: wraps ? 240 : 114
    radius: 42
    color: Theme.white
    edge: checked ? Theme.gold : Theme.edge
    edgeWidth: 6

    Label {
        id: hint
        name: "placeholder"
        anchors.fill: editor
        align: "start"
        color: Theme.off
        opacity: editor.displayText ? 0 : 1
    }
    TextInput {
        id: editor
        anchors {
            fill: parent; margins: 12; leftMargin: 36
            // Beside the count on one line, above it when the words wrap.
            rightMargin: parent.counted && !parent.wraps ? counter.width + 48 : 36
            bottomMargin: parent.counted && parent.wraps ? counter.height + 12 : 12
        }
        clip: true
        wrapMode: parent.wraps ? TextInput.Wrap : TextInput.NoWrap
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.ink
        selectionColor: Theme.butter
        selectedTextColor: Theme.ink
        font { family: "Quicksand"; bold: true; pixelSize: 42 }
        cursorDelegate: Box { width: 5; radius: 3; color: Theme.coral; visible: editor.cursorVisible }
    }
    Label {
        id: counter
        name: "limitText"
        active: parent.counted
        anchors {
            right: parent.right; rightMargin: 36; bottomMargin: 12
            bottom: parent.wraps ? parent.bottom : undefined
            verticalCenter: parent.wraps ? undefined : parent.verticalCenter
        }
        size: 34
        lines: 1
        text: editor.length + "/" + editor.maximumLength
        color: editor.length >= editor.maximumLength ? Theme.coral : Theme.softInk
    }
}
