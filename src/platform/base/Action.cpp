/*
 * Instantiates the three argument lists that the header declares extern, so other files link to
 * these copies.
 */
#include "platform/base/Action.h"

namespace pt {

template class Action<>;
template class Action<bool>;
template class Action<int>;

}  // namespace pt
