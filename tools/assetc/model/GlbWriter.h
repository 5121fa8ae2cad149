// Writes a model as binary glTF, which is right-handed: x is negated and the triangles are turned over.
#pragma once

#include "model/Model.h"

namespace pt {

std::string WriteGlb(const Model& model);

}  // namespace pt
