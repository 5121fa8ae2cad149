// One line of white, outlined text that reads over anything.
import kit

Label { lines: 1; color: Theme.white; outline: Theme.ink }
