#include "cats/ai/CatAI.h"

namespace pt {

// TODO(cats/ai): the scripted activities.
Routine CatAI::FacilityActivity(Ref<Facility> facility) { return {}; }

}  // namespace pt
