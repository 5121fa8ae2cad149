#pragma once

// What the costume tool's files share: its tolerances and the names of templates, bones and slots.

#include <string>

#include "devtools/costume_tool/CostumeToolManager.h"
#include "devtools/costume_tool/CostumeToolUI.h"
#include "foundation/catalogue/CostumeData.h"
#include "platform/base/EnumNames.h"

namespace pt::costume_tool {

constexpr float PositionTolerance = 0.001f;
constexpr float RotationDot = 0.999999f;
constexpr const char* DummyPrefix = "[0]0";
constexpr int PresetCount = CostumeToolUI::PresetCount;
constexpr CostumeCategory WornCategories[] = {CostumeCategory::Back,    CostumeCategory::Bracelet,
                                              CostumeCategory::Glasses, CostumeCategory::Hat,
                                              CostumeCategory::Mask,    CostumeCategory::Necklace};

inline Vec3 Axis(int axis) {
  Vec3 direction(0);
  direction[axis] = 1;
  return direction;
}

// Stepping wraps round both ends; an entry not in the list counts as one before the first.
inline int Stepped(int index, int step, int count) {
  const int next = (index + step) % count;
  return next < 0 ? count - 1 : next;
}

inline std::string SlotName(int slot) {
  return slot <= static_cast<int>(CostumeCategory::Necklace) ? EnumName(static_cast<CostumeCategory>(slot))
                                                             : std::to_string(slot);
}

inline std::string TemplateName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// A template's part key and bone: "rabbit@HatSocket" is the rabbit ears on the hat socket.
inline std::string KeyOf(const std::string& templateName) {
  return templateName.substr(0, templateName.find(CostumeToolManager::sep));
}
inline std::string BoneOf(const std::string& templateName) {
  const size_t at = templateName.find(CostumeToolManager::sep);
  return at == std::string::npos ? "" : templateName.substr(at + 1);
}

}  // namespace pt::costume_tool
