/*
 * Answers questions about the mesh through NavWorld, which may rebuild it first, and gives area
 * names their numbers. Without a mesh or ground within reach, the answer is empty or 0.
 */
#include "platform/navigation/Navigation.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/navigation/NavWorld.h"

namespace pt {

int Navigation::AreaFromName(std::string_view name) {
  // Detour gives a polygon sixteen flags.
  constexpr int MostAreas = 16;
  static std::vector<std::string> names{"Walkable", "Not Walkable"};
  // A new name gets the next number, so the first after the two built-in ones is 2. The place can
  // be 16 only when all numbers are taken and the name is unknown.
  const auto area = static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
  if (area == MostAreas) throw std::length_error("too many navigation areas");
  if (area == std::ssize(names)) names.emplace_back(name);
  return area;
}

std::optional<Vec3> Navigation::SamplePosition(Vec3 point, float maxDistance, int areaMask) {
  const NavMesh* mesh = NavWorld::Instance().mesh();
  const auto nearest = mesh ? mesh->Nearest(point, maxDistance, areaMask) : std::nullopt;
  return nearest ? std::optional(nearest->position) : std::nullopt;
}

void Navigation::BuildAhead() { NavWorld::Instance().BuildAhead(); }

int Navigation::AreaMaskAt(Vec3 point) {
  constexpr float Reach = 1;
  const NavMesh* mesh = NavWorld::Instance().mesh();
  const auto nearest = mesh ? mesh->Nearest(point, Reach, AllAreas) : std::nullopt;
  return nearest ? mesh->AreaMaskOf(nearest->polygon) : 0;
}

}  // namespace pt
