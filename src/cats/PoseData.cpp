/*
 * Names a pose after its animation and finds its image under that name with the prefix "Pose.".
 */
#include "cats/PoseData.h"

#include "ui/localization/ImageData.h"

namespace pt {

std::string PoseData::Key() const { return EnumName(anim); }

Sprite PoseData::Image() const { return ImageData::Get("Pose." + Key()); }

}  // namespace pt
