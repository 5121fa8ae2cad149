// Holds whatever floats over one cat, the newest on top.
import kit

WorldLabel { nearDistance: 50; spacing: 18; paddingBottom: 30 }
