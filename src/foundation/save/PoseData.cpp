/*
 * Turns a pose's anim into its enum name, which also picks its icon.
 */
#include "foundation/save/PoseData.h"

#include "foundation/utility/GameHooks.h"

namespace pt {

std::string PoseData::Key() const { return EnumName(anim); }

Sprite PoseData::Image() const { return GameHooks::icon("Pose." + Key()); }

}  // namespace pt
