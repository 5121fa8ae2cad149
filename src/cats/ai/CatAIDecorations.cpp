#include "cats/ai/CatAI.h"

namespace pt {

// TODO(cats/ai): using decorations.
Routine CatAI::SearchActionDeco() { return {}; }
void CatAI::MoveToInteractionDeco(Ref<InteractionDecoItem> deco, float time) {}
void CatAI::UsingDecoModified(bool silent) {}

}  // namespace pt
