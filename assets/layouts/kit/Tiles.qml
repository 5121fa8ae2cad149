// Items in rows of `columns`.
import kit

Box { columns: 4; spacing: 24 }
