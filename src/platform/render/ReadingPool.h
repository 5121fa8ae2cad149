#pragma once

// The worker threads that read models and make pictures ahead of their use.

#include <functional>

namespace pt {

// Started in the order given, on a few threads: a start reads many models and pictures at once, and waits for
// each in turn. Each thread keeps memory of its own for reuse, and the drawing has threads of its own, so
// there are never more than three.
void RunOnReadingPool(std::function<void()> task);

}  // namespace pt
