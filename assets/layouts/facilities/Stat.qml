// One figure: an icon, and a value under its title.
import kit

HStack {
    property alias icon: picture.icon
    property alias key: title.key
    property alias picture: picture
    property alias title: title
    property alias value: value

    grow: 1
    justify: "start"
    spacing: 12
    padding: 6
    paddingX: 14
    radius: 36
    color: Theme.inset

    Icon { id: picture; size: 66 }
    VStack {
        name: "figure"
        grow: 1
        spacing: -6
        Caption { id: title; align: "start"; lines: 1 }
        LiveLabel { id: value; size: 40; align: "start" }
    }
}
