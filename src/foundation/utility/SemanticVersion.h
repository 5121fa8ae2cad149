#pragma once

#include <compare>
#include <string>
#include <vector>

namespace pt {

// A version of three numbers, ordered as numbers: 1.10.0 is newer than 1.9.0. A missing part keeps its
// default.
class SemanticVersion {
 public:
  int major = 1;
  int minor = 0;
  int patch = 0;

  SemanticVersion(int major, int minor, int patch) : major(major), minor(minor), patch(patch) {}
  // Throws unless all three are integers.
  SemanticVersion(std::string_view major, std::string_view minor, std::string_view patch);
  // Ignores everything but digits and points.
  explicit SemanticVersion(std::string_view version);
  explicit SemanticVersion(const std::vector<std::string>& parts);

  auto operator<=>(const SemanticVersion&) const = default;
  int CompareTo(const SemanticVersion& other) const { return (*this > other) - (*this < other); }
  std::string ToString() const;
};

}  // namespace pt
