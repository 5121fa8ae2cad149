#pragma once

#include "platform/input/Input.h"

class QKeyEvent;

namespace pt {

// Key::None for a key that the game has no name for.
Key KeyOf(const QKeyEvent& event);

}  // namespace pt
