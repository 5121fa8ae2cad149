// One line of large text.
import kit

Label { size: 50; lines: 1 }
