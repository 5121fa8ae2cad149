// Draws models without a graphics card, in the game's own soft light: for portraits and contact sheets.
#pragma once

#include <optional>

#include "model/Model.h"

namespace pt {

/// How a model is posed and framed.
struct Shot {
  int width = 256;
  int height = 256;
  float yaw = 30;    ///< Degrees round from the model's front (+z) towards +x.
  float pitch = 22;  ///< Degrees above the horizon.
  float fieldOfView = 24;
  float zoom = 1;
  /// The sphere to frame, as centre and radius. Unset, the picture is fitted to what is drawn.
  std::optional<Vec4> focus;
  std::string clip;
  float time = 0;
  std::string only;               ///< Draw just this node and what is under it.
  std::vector<std::string> show;  ///< Inactive nodes to draw.
  std::vector<std::string> hide;  ///< Nodes whose names contain one of these are left out.
  Vec4 background{0};
  bool groundShadow = false;
  bool outline = false;
  bool far = false;
};

Image RenderShot(const Model& model, const Shot& shot);

}  // namespace pt
