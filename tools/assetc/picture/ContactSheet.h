// Lays pictures out in a labelled grid.
#pragma once

#include <filesystem>

#include "model/Image.h"

namespace pt {

struct SheetCell {
  Image image;
  std::string label;
};

inline constexpr Vec4 SheetBackground{0.86f, 0.93f, 0.95f, 1};

/// With no `columns`, the sheet is a little wider than it is tall. The format follows the file's extension.
void WriteContactSheet(const std::vector<SheetCell>& cells, int columns, const std::filesystem::path& file);

}  // namespace pt
