#pragma once

// The worker threads that read models and make pictures ahead of their use.

#include <functional>

namespace pt {

// Two threads at most: each keeps its own memory for reuse, and the drawing has threads of its own.
void RunOnReadingPool(std::function<void()> task);

}  // namespace pt
