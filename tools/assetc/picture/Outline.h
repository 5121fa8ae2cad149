// A thin line round a portrait, so that a white cat still shows on a cream card.
#pragma once

#include "model/Image.h"

namespace pt {

/// Draws the line behind the picture's solid parts. Hairlines such as whiskers get none.
Image Outlined(const Image& picture);

}  // namespace pt
