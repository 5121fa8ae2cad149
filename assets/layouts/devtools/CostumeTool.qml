// The costume authoring tool: the cat and what it wears, turned, panned and zoomed by drags and the wheel;
// menus of cats and animations that slide in over it; and a panel of part tabs, the part list, the handles
// that move, turn and scale the chosen part on its bones, saves, camera presets and thumbnails.
import kit

Backdrop {
    component: "CostumeToolManager"
    blurs: false

    ModelView {
        name: "stage"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: parent.height * 0.42
        span: 2.6
        lookHeight: 1.35
        Spot { name: "catSpot"; at: "0,0,0"; turn: 20 }
    }
    // The panel, over the view.
    Node {
        name: "ui"
        component: "CostumeToolUI"
        anchors.fill: parent

        Label {
            name: "currentCatText"
            anchors { left: parent.left; top: parent.top; margins: 24 }
            size: 30
            lines: 1
        }
        Label {
            name: "currentAnimText"
            anchors { right: parent.right; top: parent.top; margins: 24 }
            size: 30
            lines: 1
        }

        VStack {
            name: "catMenu"
            anchors { left: parent.left; top: parent.top; topMargin: 90 }
            width: 330
            height: parent.height * 0.42 - 110
            ScrollList {
                grow: 1
                Tiles { name: "catButtonTemplateParent"; columns: 1; spacing: 8; Prototype { PillButton { name: "cat"; small: true; tone: Theme.mint; minWidth: 310; label.size: 24 } } }
            }
        }
        VStack {
            name: "animMenu"
            anchors { right: parent.right; top: parent.top; topMargin: 90 }
            width: 330
            height: parent.height * 0.42 - 110
            ScrollList {
                grow: 1
                Tiles { name: "animButtonTemplateParent"; columns: 1; spacing: 8; Prototype { PillButton { name: "anim"; small: true; tone: Theme.lilac; minWidth: 310; label.size: 24 } } }
            }
        }

        Card {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 18 }
            height: parent.height * 0.58 - 36
            padding: 18
            spacing: 10
            HStack {
                spacing: 10
                PillButton { name: "toggleCatMenuButton"; small: true; tone: Theme.mint; text: "Cats" }
                RoundButton { name: "prevCatButton"; icon: "Ui.arrowLeft"; size: 80 }
                RoundButton { name: "nextCatButton"; icon: "Ui.arrowRight"; size: 80 }
                Spacer {}
                RoundButton { name: "prevAniButton"; icon: "Ui.arrowLeft"; size: 80 }
                RoundButton { name: "nextAniButton"; icon: "Ui.arrowRight"; size: 80 }
                PillButton { name: "rebindAnimationButton"; small: true; tone: Theme.lilac; text: "Rebind" }
                PillButton { name: "toggleAnimMenuButton"; small: true; tone: Theme.lilac; text: "Moves" }
            }
            HStack {
                name: "tabButtonTemplateParent"
                spacing: 4
                Prototype { Tab { name: "tab"; component: "TabButton"; minWidth: 60; paddingX: 4; label.size: 22 } }
            }
            // The search, and what an author does most: load the templates, save, put a part back.
            HStack {
                spacing: 8
                TextField { name: "searchInputField"; grow: 1; hint.text: "search"; limit: 40 }
                PillButton { name: "loadButton"; small: true; tone: Theme.mint; text: "Load" }
                PillButton { name: "saveButton"; small: true; tone: Theme.gold; text: "Save" }
                PillButton { name: "saveAllButton"; small: true; tone: Theme.gold; text: "Save all" }
                PillButton { name: "resetButton"; small: true; tone: Theme.danger; text: "Reset" }
            }
            Label { name: "logText"; size: 22; lines: 2; color: Theme.softInk; text: "saved:" }
            ScrollList {
                grow: 1
                spacing: 10
                Tiles {
                    name: "costumeList"
                    component: "CostumeList"
                    columns: 6
                    spacing: 8
                    Prototype {
                        Tappable {
                            name: "part"
                            component: "CostumePartListItem"
                            width: 140
                            height: 140
                            radius: 30
                            color: Theme.white
                            edge: Theme.edge
                            edgeWidth: 4
                            Icon { name: "thumbnailIcon"; size: 116; anchors.centerIn: parent }
                            Label { name: "nameText"; size: 20; lines: 2; anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 } }
                            Label { name: "categoryText"; size: 18; lines: 1; color: Theme.softInk; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 } }
                            Icon { name: "selectedIcon"; icon: "Ui.check"; size: 44; active: false; anchors { right: parent.right; top: parent.top; margins: -6 } }
                        }
                    }
                }
                Label { name: "selectedCostumeObjectText"; size: 20; lines: 2; color: Theme.softInk }
                // What the handles hold: red when it is not what is chosen.
                Label { name: "selectedEditorObjectText"; size: 22; lines: 1; color: Theme.softInk }
                Tiles {
                    columns: 6
                    spacing: 10
                    PillButton { name: "moveXMinus"; small: true; text: "x-"; minWidth: 140 }
                    PillButton { name: "moveXPlus"; small: true; text: "x+"; minWidth: 140 }
                    PillButton { name: "moveYMinus"; small: true; text: "y-"; minWidth: 140 }
                    PillButton { name: "moveYPlus"; small: true; text: "y+"; minWidth: 140 }
                    PillButton { name: "moveZMinus"; small: true; text: "z-"; minWidth: 140 }
                    PillButton { name: "moveZPlus"; small: true; text: "z+"; minWidth: 140 }
                    PillButton { name: "turnXMinus"; small: true; tone: Theme.lilac; text: "x-°"; minWidth: 140 }
                    PillButton { name: "turnXPlus"; small: true; tone: Theme.lilac; text: "x+°"; minWidth: 140 }
                    PillButton { name: "turnYMinus"; small: true; tone: Theme.lilac; text: "y-°"; minWidth: 140 }
                    PillButton { name: "turnYPlus"; small: true; tone: Theme.lilac; text: "y+°"; minWidth: 140 }
                    PillButton { name: "turnZMinus"; small: true; tone: Theme.lilac; text: "z-°"; minWidth: 140 }
                    PillButton { name: "turnZPlus"; small: true; tone: Theme.lilac; text: "z+°"; minWidth: 140 }
                }
                HStack {
                    spacing: 10
                    PillButton { name: "scaleDown"; small: true; tone: Theme.mint; text: "Smaller" }
                    PillButton { name: "scaleUp"; small: true; tone: Theme.mint; text: "Bigger" }
                }
                Caption { text: "Take off" }
                Tiles {
                    columns: 4
                    spacing: 10
                    PillButton { name: "remove0"; small: true; tone: Theme.danger; text: "All"; minWidth: 200 }
                    PillButton { name: "remove1"; small: true; tone: Theme.danger; text: "Back"; minWidth: 200 }
                    PillButton { name: "remove2"; small: true; tone: Theme.danger; text: "Bracelet"; minWidth: 200 }
                    PillButton { name: "remove3"; small: true; tone: Theme.danger; text: "Glasses"; minWidth: 200 }
                    PillButton { name: "remove4"; small: true; tone: Theme.danger; text: "Hat"; minWidth: 200 }
                    PillButton { name: "remove5"; small: true; tone: Theme.danger; text: "Mask"; minWidth: 200 }
                    PillButton { name: "remove6"; small: true; tone: Theme.danger; text: "Necklace"; minWidth: 200 }
                }
                Caption { text: "Thumbnails and camera presets" }
                HStack {
                    spacing: 10
                    Tiles {
                        columns: 2
                        spacing: 10
                        PillButton { name: "toggleThumbnailButton"; small: true; tone: Theme.mint; text: "Thumbnails" }
                        PillButton { name: "saveCatThumbnailButton"; small: true; tone: Theme.gold; text: "Cat icon" }
                        PillButton { name: "saveCostumeThumbnailButton"; small: true; tone: Theme.gold; text: "Part icon" }
                        PillButton { name: "togglePresetSaveButton"; small: true; tone: Theme.lilac; text: "Keep poses" }
                    }
                    // What the thumbnail camera sees, on the clear background an icon is taken on.
                    Box {
                        name: "thumbnailPreview"
                        width: 180
                        height: 180
                        radius: 24
                        color: Theme.inset
                        edge: Theme.edge
                        edgeWidth: 4
                        Icon { name: "thumbnailPreviewImage"; size: 164; anchors.centerIn: parent }
                    }
                }
                Tiles {
                    name: "camPresetLoadButtons"
                    columns: 5
                    spacing: 10
                    PillButton { name: "presetLoad0"; small: true; text: "0 All"; minWidth: 170 }
                    PillButton { name: "presetLoad1"; small: true; text: "1 Back"; minWidth: 170 }
                    PillButton { name: "presetLoad2"; small: true; text: "2 Bracelet"; minWidth: 170 }
                    PillButton { name: "presetLoad3"; small: true; text: "3 Glasses"; minWidth: 170 }
                    PillButton { name: "presetLoad4"; small: true; text: "4 Hat"; minWidth: 170 }
                    PillButton { name: "presetLoad5"; small: true; text: "5 Mask"; minWidth: 170 }
                    PillButton { name: "presetLoad6"; small: true; text: "6 Necklace"; minWidth: 170 }
                    PillButton { name: "presetLoad7"; small: true; text: "7"; minWidth: 170 }
                    PillButton { name: "presetLoad8"; small: true; text: "8"; minWidth: 170 }
                    PillButton { name: "presetLoad9"; small: true; text: "9"; minWidth: 170 }
                }
                Tiles {
                    name: "camPresetSaveButtons"
                    columns: 5
                    spacing: 10
                    PillButton { name: "presetSave0"; small: true; tone: Theme.danger; text: "Keep 0"; minWidth: 170 }
                    PillButton { name: "presetSave1"; small: true; tone: Theme.danger; text: "Keep 1"; minWidth: 170 }
                    PillButton { name: "presetSave2"; small: true; tone: Theme.danger; text: "Keep 2"; minWidth: 170 }
                    PillButton { name: "presetSave3"; small: true; tone: Theme.danger; text: "Keep 3"; minWidth: 170 }
                    PillButton { name: "presetSave4"; small: true; tone: Theme.danger; text: "Keep 4"; minWidth: 170 }
                    PillButton { name: "presetSave5"; small: true; tone: Theme.danger; text: "Keep 5"; minWidth: 170 }
                    PillButton { name: "presetSave6"; small: true; tone: Theme.danger; text: "Keep 6"; minWidth: 170 }
                    PillButton { name: "presetSave7"; small: true; tone: Theme.danger; text: "Keep 7"; minWidth: 170 }
                    PillButton { name: "presetSave8"; small: true; tone: Theme.danger; text: "Keep 8"; minWidth: 170 }
                    PillButton { name: "presetSave9"; small: true; tone: Theme.danger; text: "Keep 9"; minWidth: 170 }
                }
                Caption { text: "Upkeep" }
                PillButton { name: "fixCatMeshesButton"; small: true; tone: Theme.lilac; text: "Fix meshes" }
            }
        }
    }
}
