#pragma once

namespace pt {

// What each of the four quality levels spends.
struct QualityPreset {
  static constexpr int Count = 4;

  int shadowMapSize;
  int shadowTaps;
  // Whether what moves is drawn into the shadow map every frame. If not, it has only its blob.
  bool movingShadows;
  // A far mesh is drawn when it strays by fewer pixels than this.
  float detailTolerance;
  bool smoothEdges;
  // Takes the place of `smoothEdges`, except on a software driver.
  bool multisample;

  // Levels outside 0..3 are clamped.
  static const QualityPreset& At(int level);
};

}  // namespace pt
