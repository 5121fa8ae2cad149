#pragma once

#include "platform/render/Listed.h"
#include "platform/render/Material.h"

namespace pt {

// Water from horizon to horizon at its object's height, with shallows and foam around every Shore.
class Sea : public Listed<Sea> {
 public:
  // Its colours "shallow", "deep" and "foam" are used. Null gives the summer sea.
  const MaterialPtr& material() const { return surface; }
  void SetMaterial(MaterialPtr material) { surface = std::move(material); }

  Color shallowColor() const { return ColorOf("shallow", 0x8FE3DC); }
  Color deepColor() const { return ColorOf("deep", 0x3FB4D0); }
  Color foamColor() const { return ColorOf("foam", 0xFFFFFF); }

  RECORD_FIELDS(material_)

 protected:
  void OnBuilt() override;

 private:
  Color ColorOf(std::string_view property, unsigned otherwise) const;

  std::string material_;
  MaterialPtr surface;
};

// Marks the meshes on and below its object as land that the sea laps against.
class Shore : public Listed<Shore> {};

}  // namespace pt
