#include "platform/input/Screen.h"

#include <algorithm>

namespace pt {
namespace {

constexpr float PhoneHeightInches = 6.0f;

// The window outlives a restart of the game, so its size is not part of the runtime's state.
int screenWidth = 540;
int screenHeight = 960;

}  // namespace

int Screen::Width() { return screenWidth; }

int Screen::Height() { return screenHeight; }

float Screen::Dpi() { return static_cast<float>(screenHeight) / PhoneHeightInches; }

void Screen::SetSize(int width, int height) {
  screenWidth = std::max(width, 1);
  screenHeight = std::max(height, 1);
}

}  // namespace pt
