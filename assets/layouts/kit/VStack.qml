// Items one under another.
import kit

Box { spacing: 24 }
