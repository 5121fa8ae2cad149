#pragma once

// A cat's own screen.
// TODO(cat_screens): all of it.

#include "ui/popups/Popup.h"

namespace pt {

class CatInfoPopup : public Popup {};

}  // namespace pt
