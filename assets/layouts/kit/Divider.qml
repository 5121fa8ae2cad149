// A soft line between two parts of a card.
import kit

Box { height: 6; radius: 3; color: Theme.inset }
