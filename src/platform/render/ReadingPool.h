#pragma once

// The worker thread that reads models and makes pictures ahead of their use.

#include <functional>

namespace pt {

// In the order given. One thread is enough to keep up with the main one, and each more would keep memory of
// its own for reuse, while the drawing has threads of its own.
void RunOnReadingPool(std::function<void()> task);

}  // namespace pt
