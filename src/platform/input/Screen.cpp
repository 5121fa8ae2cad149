#include "platform/input/Screen.h"

#include <algorithm>

namespace pt {
namespace {

constexpr int DefaultFrameRate = 60;
constexpr float PhoneHeightInches = 6.0f;

// The window outlives a restart of the game, so its size is not part of the runtime's state.
int screenWidth = 540;
int screenHeight = 960;
int targetFrameRate = DefaultFrameRate;

}  // namespace

int Screen::Width() { return screenWidth; }

int Screen::Height() { return screenHeight; }

float Screen::Dpi() { return static_cast<float>(screenHeight) / PhoneHeightInches; }

int Screen::TargetFrameRate() { return targetFrameRate; }

void Screen::SetTargetFrameRate(int framesPerSecond) {
  targetFrameRate = framesPerSecond > 0 ? framesPerSecond : DefaultFrameRate;
}

void Screen::SetSize(int width, int height) {
  screenWidth = std::max(width, 1);
  screenHeight = std::max(height, 1);
}

}  // namespace pt
