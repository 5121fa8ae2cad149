// Items side by side, centred.
import kit

Box { across: true; spacing: 24; justify: "center" }
