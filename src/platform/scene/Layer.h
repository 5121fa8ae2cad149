#pragma once

// Every scene object is on one layer, which rays and cameras filter by. A layer exists once it has been
// named.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace pt {

class Layer {
 public:
  // The layer "Default".
  Layer() = default;
  static Layer Named(std::string_view name);

  const std::string& name() const;
  uint32_t bit() const { return 1u << index; }
  bool operator==(const Layer&) const = default;

 private:
  uint8_t index = 0;
};

struct LayerMask {
  uint32_t bits = ~0u;

  static LayerMask All() { return {}; }
  static LayerMask Of(std::initializer_list<std::string_view> names);

  bool Contains(Layer layer) const { return (bits & layer.bit()) != 0; }
  LayerMask Without(LayerMask other) const { return {bits & ~other.bits}; }
  bool operator==(const LayerMask&) const = default;
};

}  // namespace pt
