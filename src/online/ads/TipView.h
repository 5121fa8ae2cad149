#pragma once

// One of the catalogue's tips, as the house ad and the tips browser show it: a picture and a text.

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pt {

// Empty, with an error logged, when the catalogue has no tips.
std::string PickRandomTip();
void ShowTip(const std::string& id, Image& picture, Text& text);

}  // namespace pt
