// Small, quiet text.
import kit

Label { size: 34; color: Theme.softInk }
