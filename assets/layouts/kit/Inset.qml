// A darker well within a card.
import kit

Box { widgets: "Image"; color: Theme.inset; radius: 42; padding: 24; spacing: 12 }
