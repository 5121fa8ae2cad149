#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Math.h"

namespace pt {

// Triangles in game space. For each triangle (a, b, c), cross(b - a, c - a) points outwards.
// A mesh is shared and never changes once it is in use.
struct Mesh {
  // The run of indices that one material slot draws.
  struct Part {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    // The mean height of its corners, which tells the layers of a landscape apart.
    float height = 0;
  };

  std::string name;
  std::vector<Vec3> positions;
  std::vector<uint32_t> indices;
  std::vector<Part> parts;
  Bounds bounds;

  // Each of these is empty or has one entry for each position.
  std::vector<Vec3> normals;
  std::vector<glm::u8vec4> colors;
  std::vector<Vec2> uvs;
  std::vector<glm::u8vec4> joints;
  std::vector<glm::u8vec4> weights;  // Largest first; they add up to 255.
  std::vector<float> swayHeights;    // Stands in for y once a batch has moved the positions.

  // A coarser mesh with the same parts, and how far its surface strays from this one.
  std::shared_ptr<const Mesh> far;
  float farError = 0;

  // Works out the bounds and the parts' heights, and supplies smooth normals and a single part where there
  // are none.
  void Complete();

 private:
  void MakeNormals();
};

}  // namespace pt
