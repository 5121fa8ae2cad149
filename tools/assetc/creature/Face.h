// Eyes, nose, mouth and whiskers. They are geometry laid on the skull, so they stay crisp close up, and each
// has a bone of its own for expressions.
#pragma once

#include "creature/Coat.h"

namespace pt {

Mesh ShapeFace(const Physique& physique, const Rig& rig, bool far);
/// Fills the eyes' tiles and the flat colours that the rest of the face uses.
void PaintFace(const Coat& coat, Image& texture);

}  // namespace pt
