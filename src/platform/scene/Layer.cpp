/*
 * Gives each layer name an index in the order of first use, and turns sets of names into bit
 * masks.
 */
#include "platform/scene/Layer.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace pt {
namespace {

// A mask has 32 bits, one for each layer.
constexpr size_t MostLayers = 32;

// A deque keeps references valid as it grows at the end, which name() relies on. "Default" comes
// first to match a default Layer's index 0.
std::deque<std::string>& Names() {
  static std::deque<std::string> names{"Default"};
  return names;
}

}  // namespace

Layer Layer::Named(std::string_view name) {
  auto& names = Names();
  const auto position = static_cast<size_t>(std::find(names.begin(), names.end(), name) - names.begin());
  // Only a new name met with a full list gets this position.
  if (position == MostLayers) throw std::length_error("too many layers");
  if (position == names.size()) names.emplace_back(name);
  Layer layer;
  layer.index = static_cast<uint8_t>(position);
  return layer;
}

const std::string& Layer::name() const { return Names()[index]; }

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  // A default mask has all bits set, so this one must start from 0.
  LayerMask mask{0};
  for (const std::string_view name : names) mask.bits |= Layer::Named(name).bit();
  return mask;
}

}  // namespace pt
