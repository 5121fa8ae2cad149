// Takes up the spare room of a stack.
import kit

Node { grow: 1 }
